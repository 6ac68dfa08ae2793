#pragma once

#include <QString>

#include <cstdint>

namespace zumiro {

/// The values are those of the users file.
enum class Grad : std::uint8_t { Admin = 0, OperatorDeRol = 1, Casier = 2, Necunoscut = 3 };

struct TUtilizator {
    /// Printed on documents, written to the log, and the name of the user's section of the settings.
    QString NUME;
    /// The digest of the password, never the password.
    QString PAROLA;
    Grad GRAD = Grad::Necunoscut;
    /// The identity card, printed on receipts.
    QString LEGIT;

    bool EsteAdmin() const { return GRAD == Grad::Admin; }
    bool EsteCasier() const { return GRAD == Grad::Casier; }
};

} // namespace zumiro
