#pragma once

#include "collections/rules/account.h"
#include "core/rules/progress.h"
#include "core/rules/selection.h"

// The register of taxpayer accounts: how each levy stood on 1 January, what moved it, and how it stands now.

namespace zumiro {

/// What the register needs of a row of Datorii. A town has hundreds of thousands, and the whole rows
/// would take several times the memory.
struct DebitedLine {
    Id IDGOS;
    QString GRUPA;
    QDate DINDATA;
    Lei SUMA2;
    Lei REDUC;

    static DebitedLine of(const Datorii& row);
};

/// Likewise of a row of Chitante.
struct PaidLine {
    Id IDGOS;
    QString ROL, GRUPA, TIPF, TIP;
    Lei RESTANTA, MAJOREST, DEPOZIT, CURENT, MAJOR, REDUCERE, TOTAL;

    static PaidLine of(const Chitante& row);
};

/// Everything that the register is made of, as it was at one moment.
struct AccountBooks {
    TownAccounts accounts;
    /// The rows of Datorii that `accounts.fees` leaves out.
    std::vector<DebitedLine> taxLines;
    std::vector<ScVeterani> waived;
    std::vector<PaidLine> receipts;
    std::vector<CODCL> levies;
};

struct AccountMovements {
    Lei LRAVANS;  ///< overpayment on 1 January, negative
    Lei LR;       ///< arrears on 1 January
    Lei LRMAJ;    ///< their penalties on that day
    Lei DEBIT;    ///< the year's assessment, before exemptions
    Lei BD;       ///< increases
    Lei BS;       ///< decreases and exemptions, negative
    Lei INCDEB;   ///< collected on the year's debt or into the credit
    Lei INCBON;   ///< bonuses granted
    Lei INCLR;    ///< collected on arrears
    Lei INCMAJC;  ///< collected penalties of this year
    Lei INCMAJLR; ///< collected penalties carried into it
    Lei INCFD;    ///< collected without a debit
    Lei INCNUM;   ///< of all that was collected, the cash
    Lei SOLDDEB;  ///< the last four as in ClosingBalance
    Lei SOLDMAJ;
    Lei SOLDAVANS;
    Lei SOLDLR;
};

struct MovementColumn {
    const char* name;
    Lei AccountMovements::*amount;
};
extern const std::array<MovementColumn, 17> movementColumns;

/// One taxpayer's account of one levy.
struct TaxpayerLevyAccount : AccountMovements {
    /// Points into the books. Null for receipts without debit, and for rows whose file was deleted.
    const Gospodar* taxpayer = nullptr;
    QString ROL;
    QString GRUPA;
};

/// One levy over all the taxpayers of the register.
struct LevyAccount : AccountMovements {
    QString GRUPA;
    QString budgetAccount;
};

/// What a row of Datorii brought into the year: arrears or, when negative, an overpayment.
Lei broughtForward(const Datorii& row);

/// By roll number as text, then by levy. Every taxpayer has a line for each of the four taxes.
std::vector<TaxpayerLevyAccount> taxpayerAccounts(const AccountBooks& books, PersonType type, QDate today,
                                                  Progress& progress);

/// By levy. The two types of person pay into different budget accounts, so `Any` has "-" for one.
std::vector<LevyAccount> levyAccounts(const AccountBooks& books, PersonType type, QDate today,
                                      Progress& progress);

} // namespace zumiro
