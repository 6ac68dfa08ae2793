#pragma once

#include <QString>

namespace zumiro {

enum class TipMesaj { Atentie = 0, Eroare = 1, Informatie = 2, Confirmare = 3 };

enum class ButoaneMesaj { Da = 1, Nu = 2, DaNu = Da | Nu, Ok = 4, Renunt = 8 };

constexpr ButoaneMesaj operator|(ButoaneMesaj a, ButoaneMesaj b)
{
    return ButoaneMesaj(int(a) | int(b));
}

enum class Raspuns { Ok = 1, Renunt = 2, Da = 6, Nu = 7 };

/// Shows the message box and waits. Esc and the close box answer Renunt. Enter presses the button of
/// `implicit` when it is shown, else the first.
Raspuns Mesaj(const QString& titlu, const QString& text, TipMesaj tip, ButoaneMesaj butoane,
              Raspuns implicit = Raspuns::Da);

void showError(const QString& title, const QString& text);
void showWarning(const QString& title, const QString& text);
void showInfo(const QString& title, const QString& text);
/// Offers DA and NU; true only for DA.
[[nodiscard]] bool askYesNo(const QString& title, const QString& text, TipMesaj kind = TipMesaj::Confirmare);
/// The same with NU under Enter, for a question whose DA destroys something or lets a fault through:
/// a key pressed by habit must not do that.
[[nodiscard]] bool askBeforeHarm(const QString& title, const QString& text,
                                 TipMesaj kind = TipMesaj::Confirmare);

} // namespace zumiro
