/*
 * Plays the pursuit of debtors through for a sample town, in one transaction. About 40% of the
 * taxpayers are considered for a payment note, 30% of the notes lead on to a summons, and some
 * summonses to a garnishment. Each step works on the account loaded at the start and sets its date
 * from the step before.
 */
#include "bench/town/town.h"
#include "collections/rules/amounts_due.h"
#include "collections/store/accounts.h"
#include "core/rules/edition.h"
#include "core/store/settings_file.h"
#include "enforcement/rules/procedure/summonses.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "enforcement/store/procedure/summonses.h"
#include "platform/base/dates.h"

namespace zumiro::sample {

namespace {

struct Garnishee {
    const char* TIP;
    const char* TERT;
    const char* SEDIU;
};

constexpr Garnishee garnishees[] = {
    {"BANCA", "BANCA DE CREDIT RURAL SA", "Piata Unirii nr. 4"},
    {"BANCA", "BANCA POPULARA A VAII SA", "Bd. Garii nr. 21"},
    {"ANGAJATOR", "MOARA VECHE SRL", "str. Morii nr. 2"},
};

/// The autumn's pursuit of the debtors: notes for some, then summonses, then a few garnishments.
class Pursuit {
public:
    // Keeps references to the transaction and to the session's settings, so both must outlive it.
    Pursuit(Session& session, WriteTransaction& tx)
        : tx_(tx), settings_(session.settings), OPERAT(session.UtilizatorCurent.NUME)
    {
    }

    void run()
    {
        const TownAccounts town = loadTownAccounts(tx_, {"CNP", "STRADA", "ADRESA"});
        for (const Gospodar& taxpayer : town.taxpayers) {
            if (dice_.percent(40))
                sendNote(town.of(taxpayer));
        }
        // The notes took the numbers from 1 to notes_, so the counter is left on the next free
        // one: after 1,500 notes it is 1501.
        ScrieContor(tx_, OPERAT, "NRINS", notes_ + 1);
    }

private:
    void sendNote(const Account& account)
    {
        // The later dates hang on this one. A note of 1 to 10 October gives a summons on 16 to 25
        // October, confirmed three days later, and a garnishment on 5 to 14 November, before the
        // bench clock's 15 November.
        const QDate day(AnFiscal, 10, dice_.between(1, 10));
        const Lei total = paymentNote(account, day, {}).total;
        // Returning before the number is raised keeps the notes numbered without gaps; summon does
        // the same.
        if (total <= 0)
            return;
        AdaugaNotaPlata(tx_, account.taxpayer, ++notes_, day, total, OPERAT);
        if (dice_.percent(30))
            summon(account, day.addDays(15));
    }

    void summon(const Account& account, QDate day)
    {
        const OverdueDebts debts = ExportDatorii(account, CalcGrilePlata(account, day, settings_), day);
        // Debts that come to less than 1 in all on that day bring no summons.
        if (debts.total < 1)
            return;
        Somatii summons = newSummons(account.taxpayer, ++summonses_, day, debts.total, OPERAT);
        if (dice_.percent(70)) {
            summons.DATACONF = int(dayNumber(day.addDays(3)));
            summons.TIPCONF = "POSTA";
        }
        if (dice_.percent(5)) {
            summons.ANULAT = "DA";
            summons.OBS = "ADRESA GRESITA";
        }
        // Confirmation and annulment are filled in above, since this call hands the summons over
        // to be stored.
        addSummons(tx_, summons, debts.lines);
        // A garnishment follows only a summons that blocksNewSummons accepts, and then in a
        // quarter of the cases.
        if (blocksNewSummons(summons) && dice_.percent(25)) {
            const Garnishee garnishee = dice_.pick(garnishees);
            tx_.insert(Popriri{UrmatorulID(tx_, "IDPOP"), summons.IDGOS, summons.NR, day.addDays(20),
                               garnishee.TIP, garnishee.TERT, garnishee.SEDIU, debts.total, OPERAT});
        }
    }

    WriteTransaction& tx_;
    const Settings& settings_;
    const QString OPERAT;
    Dice dice_{2201};
    std::int64_t notes_ = 0;
    std::int64_t summonses_ = 0;
};

} // namespace

void addEnforcement(Session& session)
{
    WriteTransaction tx(session.db);
    Pursuit(session, tx).run();
    tx.commit();
}

} // namespace zumiro::sample
