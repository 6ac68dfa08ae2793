/*
 * Records a confirmation of a debit received for collection, and sets the number that the next one
 * takes. AlegeROLConfirmare fills the lists and runs the dialog; choosing a locality refills the
 * taxpayers. On confirmation, check() validates the fields, builds the record with typed() and
 * stores it, leaving the new id in recorded_ for the caller. The lists levies_ and debtors_ run
 * parallel to their combo boxes, so an index in one is an index in the other.
 */
#include "enforcement/ui/procedure/confirmation_dialogs.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"

#include <set>

namespace zumiro {

TAlegeROLF::TAlegeROLF(Desktop& desktop) : Dialog(desktop, "Alege un ROL")
{
    QPushButton* NrBut = ui::button("NrBut", {}, Icon::Edit, [this] { changeNumber(); });
    NrBut->setToolTip("Modifica numarul Confirmarii.");
    setHeading("Alegeti un ROL", Icon::User);
    setBody(ui::column({
        ui::form({{"Localitatea", SatulX}, {"Titular / ROL", TitularX}}),
        ui::group(
            "Confirmare",
            ui::form({
                {"Confirmare nr.",
                 ui::row({ui::sized(NrConf, 74), ui::sized(NrBut, 40), "din data", DataConf, ui::stretch})},
                {"Borderou nr.", ui::row({ui::sized(BordNr, 120), "din data", BordData, ui::stretch})},
                {"Cod clasificare", ui::sized(CodCLX, 500)},
                {"Nume destinatar", NumeDest},
                {"Localitate destinatar", LocDest},
                {"Adresa destinatar", AdrDest},
                {"Adresa inaintata Nr.", ui::row({ui::sized(AdrNr, 120), "din data", AdrData, ui::stretch})},
                {"Suma", ui::row({ui::sized(Suma, 120), "lei.", ui::stretch})},
            })),
    }));
    addConfirm("MemoBut", "Am ales");
    addCancel();
    askBeforeDroppingTyping();
    // The debtors belong to one locality, so each change of it replaces them.
    ui::onChange(SatulX, [this] { fillDebtors(); });
}

std::optional<Id> TAlegeROLF::AlegeROLConfirmare(const QString& title)
{
    setWindowTitle(title);
    showNumber();
    // Only the sum, the address number and the addressee are cleared here. The borderou number and
    // the dates are not reset.
    Suma->setValoare(0);
    AdrNr->setValoare(0);
    for (QLineEdit* addressee : {NumeDest, LocDest, AdrDest})
        addressee->clear();
    fillLevies();
    {
        // Filling the localities would otherwise set off fillDebtors() through the change handler;
        // it is called once below instead.
        const QSignalBlocker once(SatulX);
        ui::setItems(SatulX, taxpayerLocalities(db()));
    }
    fillDebtors();
    // recorded_ is read only after a confirmed run, when check() has just set it.
    return run() ? recorded_ : std::nullopt;
}

void TAlegeROLF::fillLevies()
{
    // Levies that share the group and both codes appear once, and the set also sorts them by
    // group, then by code.
    std::set<std::array<QString, 3>> distinct;
    for (const CODCL& levy : loadLevies(db()))
        distinct.insert({levy.GRUPA, levy.CODCLF, levy.CODCLJ});

    levies_.clear();
    QStringList items;
    // Adds to levies_ and to the items together, which keeps their positions equal; typed() relies
    // on that.
    const auto offer = [&](const QString& name, const char* separator, const QString& code) {
        levies_.push_back({name, code});
        items << name + separator + code;
    };
    for (const auto& [name, natural, legal] : distinct) {
        offer(name, "  >> PF >>  ", natural);
        // A group with codes 1 and 2 gives two items, PF with 1 and PJ with 2. With the same code
        // for both it gives one, marked PF.
        if (legal != natural)
            offer(name, "  >> PJ >>  ", legal);
    }
    ui::setItems(CodCLX, items);
}

void TAlegeROLF::fillDebtors()
{
    TitularX->clear();
    // Kept in the order of the texts, since the IDGOS is later found by the position chosen in
    // TitularX.
    debtors_ = loadDebtorChoices(db(), SatulX->currentText());
    QStringList texts;
    for (const DebtorChoice& debtor : debtors_)
        texts << debtor.text;
    TitularX->addItems(texts);
    // Nobody is to get a debit only for being the first in the alphabet.
    TitularX->setCurrentIndex(-1);
}

void TAlegeROLF::showNumber()
{
    // Only shows the number that comes next. typed() does not pass it on, and addConfirmation
    // gives the record its number.
    NrConf->setText(QString::number(nextConfirmationNumber(db())));
}

void TAlegeROLF::changeNumber()
{
    if (const auto number = desktop().window<TConFRSet>().StabilesteNumar()) {
        // Stored at once, so the new number stays even if the confirmation itself is then given
        // up.
        setNextConfirmationNumber(db(), *number);
        showNumber();
    }
}

// Besides validating, this stores the confirmation, so a failure at that point is still reported
// as a refused field. The two list checks must stay ahead of typed(), which uses the index of
// TitularX to find the debtor.
bool TAlegeROLF::check()
{
    ui::require(SatulX->currentIndex() >= 0, SatulX, "Nu ati ales Localitatea!");
    ui::require(TitularX->currentIndex() >= 0, TitularX, "Nu ati ales Titularul!");
    ui::require(Suma->whole() > 0, Suma, "Mai trebuie si-o suma pe aici...");
    ui::require(BordNr->whole() > 0, BordNr, "Numar borderou incorect!");
    ui::require(AdrNr->whole() > 0, AdrNr, "Numar adresa inaintata incorect!");
    const Confirm confirmation = typed();
    // Tests the name as CurataSpatii returned it, which is the text that would be stored.
    ui::require(!confirmation.NUMEDEST.isEmpty(), NumeDest, "Lipseste Nume destinatar!");
    recorded_ = addConfirmation(db(), confirmation);
    // The taxpayer may have been deleted since the list was filled; then nothing was recorded and
    // the choice is refused.
    ui::require(recorded_.has_value(), TitularX, "Nu exista Titularul in satul ales!");
    return true;
}

Confirm TAlegeROLF::typed() const
{
    // Without any levies the record gets the empty codes of a default LevyChoice.
    const LevyChoice levy = levies_.empty() ? LevyChoice() : levies_.at(CodCLX->currentIndex());
    return {.IDGOS = debtors_.at(TitularX->currentIndex()).IDGOS,
            .DATACONF = DataConf->date(),
            .BORDNR = BordNr->whole(),
            .BORDATA = BordData->date(),
            .CODCL = levy.CODCL,
            .NUMEDEST = CurataSpatii(NumeDest->text()),
            .ADRDEST = CurataSpatii(AdrDest->text()),
            .LOCDEST = CurataSpatii(LocDest->text()),
            .ADRNR = AdrNr->whole(),
            .ADRDATA = AdrData->date(),
            .SUMA = Suma->whole(),
            .NATCL = levy.NATCL};
}

TConFRSet::TConFRSet(Desktop& desktop) : Dialog(desktop, "Stabileste numarul Confirmarii")
{
    setBody(ui::row({"Numarul Confirmarii\nde primire a debitelor", Numar}));
    addConfirm();
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<std::int64_t> TConFRSet::StabilesteNumar()
{
    // Offers the number now in force, so confirming without typing changes nothing.
    Numar->setValoare(nextConfirmationNumber(db()));
    // Only returns the number; storing it is left to changeNumber().
    return run() ? std::optional(Numar->whole()) : std::nullopt;
}

bool TConFRSet::check()
{
    // Zero is refused, so the lowest number that can be set is 1.
    ui::require(Numar->whole() > 0, Numar, "Numar de Confirmare Debit incorect!");
    return true;
}

} // namespace zumiro
