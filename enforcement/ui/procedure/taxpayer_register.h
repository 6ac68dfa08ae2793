/*
 * Declares two dialogs for enforcement documents: one lists the issued documents of a single kind
 * and has the methods that issue more, the other shows amounts for confirmation. In the first,
 * kind_ is the state the wording hangs on: showsNotes() tests it and documentWord() follows that
 * answer.
 */
#pragma once

#include "core/ui/kit.h"
#include "enforcement/store/procedure/issued_documents.h"

namespace zumiro {

/// The payment notes or the summonses of the taxpayer at the desk.
class TAddInstiintari : public Dialog {
public:
    explicit TAddInstiintari(Desktop& desktop);

    void ArataDocumente(EnforcementKind kind, Id IDGOS);

private:
    bool showsNotes() const { return kind_ == EnforcementKind::PaymentNote; }
    // Whatever is not a PaymentNote gets the summons word, so a further EnforcementKind would need
    // a case of its own here.
    QString documentWord() const { return showsNotes() ? "Nota de plata" : "Somatia"; }
    void reload();
    void issueSummons();
    void issueNote();
    void finishIssuing(const QString& ROL, std::int64_t NR, QDate date, const QString& paper);
    void DelInsBClick();

    Grid<IssuedDocument>* const Ix = ui::grid<IssuedDocument>(
        "Ix", {
                  {"Numarul", 90, &IssuedDocument::NR},
                  {"Din data", 100, &IssuedDocument::DINDATA},
                  {"Suma (lei)", 100, &IssuedDocument::SUMA, {.look = {.bold = true}}},
                  {"Operator", 200, &IssuedDocument::OPERAT},
              });
    QPushButton* AddInsB = nullptr;
    QPushButton* DelInsB = nullptr;
    EnforcementKind kind_ = EnforcementKind::Summons;
    Id IDGOS_ = 0;
};

/// Shows what a summons is about to ask for.
class TSomConfirm : public Dialog {
public:
    explicit TSomConfirm(Desktop& desktop);

    bool ConfirmaSume(const std::vector<SomDet>& lines);

private:
    bool check() override;

    // Without an initializer here, this const pointer must be set in the constructor's initializer
    // list.
    Grid<SomDet>* const Sume;
    QLabel* const TotalL =
        ui::styled(ui::label("TotalL"), {.text = ui::colour::maroon, .bold = true, .pixels = 16});
};

} // namespace zumiro
