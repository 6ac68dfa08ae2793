#pragma once

#include "collections/rules/account.h"
#include "core/rules/settings.h"

// What a taxpayer owes on a given day. The desk, the notes, the summonses and the lists all ask here.

namespace zumiro {

/// A tax's balance with what it comes to on the day.
struct TaxDue : SoldCalc {
    Lei RAM1;    ///< arrears net of the credit; negative when the credit is larger
    Lei CUR1;    ///< the year's tax still to pay, net of the bonus
    Lei RED1;    ///< the bonus granted
    Lei SCUT1;   ///< the exempted amount
    Lei MAJOR1;  ///< carried and new penalties
    Lei DEPLATA; ///< RAM1 + CUR1 + MAJOR1
    Lei ACHITAT; ///< what the cashier typed
};

/// A fee or a fine. They bear no penalty.
struct FeeDue : Datorii {
    Lei CUR1;    ///< SUMA at the desk, SUMA - REDUC in notes and lists
    Lei REST1;   ///< arrears
    Lei DEPLATA; ///< SUMA + REST - REDUC
    Lei ACHITAT;
};

/// A debit or decrease document of the year.
struct DebitDue : Debit {
    Lei MAJOR;   ///< the penalty
    Lei DEPLATA; ///< SUMAC + MAJOR
    Lei ACHITAT;
};

struct AmountsDue {
    std::vector<TaxDue> Ti;
    std::vector<FeeDue> Tt;
    std::vector<DebitDue> Td;

    /// The sum of DEPLATA.
    Lei total() const;
    /// The sum of ACHITAT.
    Lei SumaAchitata() const;
    /// Arrears of taxes and fees, with no credit set against those of another levy.
    Lei arrears() const;
};

/// The three grids of the desk.
AmountsDue CalcGrilePlata(const Account& account, QDate date, const Settings& settings);

struct DueOptions {
    bool noPenalties = false;
    bool noBonus = false;
};

/// The amounts of notes and lists. Unlike the desk it keeps settled debits, and gives the bonus to every
/// natural person and to no legal one. Its debits bear the desk's penalties, so that a note paid settles.
AmountsDue CalcDePlata(const Account& account, QDate date, DueOptions options);

/// How an account stood on 1 January.
struct OpeningBalance {
    struct Tax {
        QString GRUPA;
        Lei DATOR;
        Lei DEPOZ;
        Lei MAJORI;
        Lei DEPLATA; ///< DATOR - DEPOZ + MAJORI
    };
    struct Fee {
        QString GRUPA;
        QString DENUM;
        Lei DEPLATA;
    };

    std::vector<Tax> Ti;
    std::vector<Fee> Tt;
    bool hasArrears = false;
    bool hasSurplus = false;
};

OpeningBalance VerificaRamasite(const Account& account);

/// The detail lines of a summons or a garnishment, still without their IDSOM.
struct OverdueDebts {
    std::vector<SomDet> lines;
    Lei total;
};

/// What is overdue today of the desk's taxes and fees. Debits of the year are not enforced this way.
OverdueDebts ExportDatorii(const Account& account, const AmountsDue& grids, QDate today);

} // namespace zumiro
