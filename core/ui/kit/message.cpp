/*
 * Shows modal message boxes and returns the button chosen. The helpers all go through Mesaj, which
 * builds a new TErori on the stack, runs it and reads its answer member; the dialog's own accepted
 * or rejected result is not used. dressOf picks the colours and the icon by kind, and the choices
 * array supplies the buttons by bit.
 */
#include "core/ui/kit/message.h"

#include "core/ui/kit/controls.h"
#include "core/ui/kit/layouts.h"
#include "core/ui/kit/look.h"
#include "core/ui/kit/modal.h"

#include <QBoxLayout>
#include <QDialog>

namespace zumiro {

namespace {

struct Dress {
    const char* caption;
    Icon icon;
    QColor dark;
    QColor light;
};

Dress dressOf(TipMesaj kind)
{
    switch (kind) {
    case TipMesaj::Atentie: return {"Atentie !", Icon::Warning, 0x383623, 0xB7B18A};
    case TipMesaj::Informatie: return {"Informatie", Icon::Info, 0x0000BB, 0xE1DEFA};
    case TipMesaj::Confirmare: return {"Confirmare", Icon::Question, 0x365F9C, 0x81A2D3};
    // Eroare comes here, and so does any value outside the enumeration.
    default: return {"Eroare", Icon::Error, 0xFF0000, 0xFFD5D5};
    }
}

struct Choice {
    ButoaneMesaj bit;
    const char* name;
    const char* caption;
    Raspuns answer;
};

// The order here is the order of the buttons from left to right, and it decides which one is first
// when the button meant for Enter is not shown.
constexpr Choice choices[] = {
    {ButoaneMesaj::Da, "BE1", "DA", Raspuns::Da},
    {ButoaneMesaj::Nu, "BE2", "NU", Raspuns::Nu},
    {ButoaneMesaj::Renunt, "BE3", "RENUNT", Raspuns::Renunt},
    {ButoaneMesaj::Ok, "BE4", "OK", Raspuns::Ok},
};

QColor blend(const QColor& a, const QColor& b)
{
    return {(a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2};
}

/// Made for one message, so that a message can be shown while another is open.
class TErori : public QDialog {
public:
    TErori(const QString& title, const QString& text, const Dress& dress, ButoaneMesaj buttons,
           Raspuns implicit)
    {
        setObjectName("Erori");
        setWindowTitle(dress.caption);
        setWindowFlag(Qt::WindowStaysOnTopHint);
        QBoxLayout* layout =
            ui::column({heading(title, dress), body(text), buttonRow(buttons, implicit, dress)});
        layout->setSpacing(0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        ui::fill(this, layout);
        // buttonRow has set this while the layout was being built, so buttons must contain at
        // least one bit of the choices array.
        pressedByEnter_->setDefault(true);
        pressedByEnter_->setFocus();
    }

    // Keeps this value when the box is closed without a button, which is how Esc and the close box
    // come to answer Renunt.
    Raspuns answer = Raspuns::Renunt;

private:
    QPushButton* pressedByEnter_ = nullptr;

    static QWidget* heading(const QString& title, const Dress& dress)
    {
        // The band stops short of the light colour, on which a long white title could not be read.
        auto* band = new ui::Band(dress.dark.darker(125), blend(dress.dark, dress.light).darker(115));
        QLabel* text =
            ui::styled(ui::label("Label1", title), {.text = Qt::white, .bold = true, .pixels = 14});
        ui::fill(band, ui::row({ui::picture(ui::icon(dress.icon, Qt::white), 32), ui::grow(text)}), 9);
        return band;
    }

    static QWidget* body(QString text)
    {
        QLabel* label = ui::label("EroText", text.replace("\r\n", "\n").replace('\r', '\n').trimmed());
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setMargin(18);
        const QFontMetrics metrics = label->fontMetrics();
        // Text wraps at 480, but a long word may widen the label up to 900. Margins of 18 and 8
        // more add 44: a line of 700 made of short words gives 480 + 44 = 524, a path of 620 gives
        // 664, and a short text gets the minimum of 338.
        int width = std::min(metrics.size(0, label->text()).width(), 480);
        // A path has no blank at which to wrap.
        for (const QString& word : label->text().simplified().split(' '))
            width = std::max(width, std::min(metrics.horizontalAdvance(word), 900));
        width = std::max(width + 2 * label->margin() + 8, 338);
        label->setFixedSize(width, std::max(label->heightForWidth(width), 86));
        return label;
    }

    QWidget* buttonRow(ButoaneMesaj buttons, Raspuns implicit, const Dress& dress)
    {
        std::vector<ui::Item> items{ui::stretch};
        QPushButton* pressedByEnter = nullptr;
        for (const Choice& choice : choices) {
            if (int(buttons) & int(choice.bit)) {
                // The captured reference leads to an element of the constant array, not to a copy
                // made by the loop, so it still holds when the button is pressed.
                QPushButton* button = ui::button(choice.name, choice.caption, Icon::None, [this, &choice] {
                    answer = choice.answer;
                    accept();
                });
                // The first button shown is taken, then replaced if the implicit one turns up:
                // DaNu with Nu ends at NU, while Ok with Da stays at OK.
                if (!pressedByEnter || choice.answer == implicit)
                    pressedByEnter = button;
                items.emplace_back(button);
            }
        }
        items.push_back(ui::stretch);
        pressedByEnter_ = pressedByEnter;
        auto* band = new ui::Band(blend(dress.light, Qt::white), blend(dress.light, Qt::white));
        ui::fill(band, ui::row(items), 8);
        return band;
    }
};

} // namespace

Raspuns Mesaj(const QString& titlu, const QString& text, TipMesaj tip, ButoaneMesaj butoane, Raspuns implicit)
{
    // Without a button there would be nothing to press or to focus, so the answer comes back with
    // no box shown.
    if (int(butoane) == 0)
        return Raspuns::Renunt;
    TErori box(titlu, text, dressOf(tip), butoane, implicit);
    ui::runModal(box);
    return box.answer;
}

void showError(const QString& title, const QString& text)
{
    Mesaj(title, text, TipMesaj::Eroare, ButoaneMesaj::Ok);
}

void showWarning(const QString& title, const QString& text)
{
    Mesaj(title, text, TipMesaj::Atentie, ButoaneMesaj::Ok);
}

void showInfo(const QString& title, const QString& text)
{
    Mesaj(title, text, TipMesaj::Informatie, ButoaneMesaj::Ok);
}

bool askYesNo(const QString& title, const QString& text, TipMesaj kind)
{
    // Closing the box answers Renunt, which counts as a no.
    return Mesaj(title, text, kind, ButoaneMesaj::DaNu) == Raspuns::Da;
}

bool askBeforeHarm(const QString& title, const QString& text, TipMesaj kind)
{
    return Mesaj(title, text, kind, ButoaneMesaj::DaNu, Raspuns::Nu) == Raspuns::Da;
}

} // namespace zumiro
