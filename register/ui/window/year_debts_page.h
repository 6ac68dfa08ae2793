#pragma once

#include "register/ui/window/file_page.h"

namespace zumiro {

/// The fees, fines and debit documents entered during the year.
class YearDebtsPage : public FilePage {
public:
    explicit YearDebtsPage(Desktop& desktop);

private:
    void load(const Gospodar& taxpayer) override;

    /// One of the two lists, with what its three buttons do.
    template <class Row>
    struct List {
        Grid<Row>* grid;
        Id Row::*key;
        QString buttonStem;
        QStringList captions;
        std::optional<Id> (*add)(Desktop&, Id IDGOS);
        void (*change)(Desktop&, const Row&);
        void (*remove)(Desktop&, const Row&);
    };
    template <class Row>
    ui::Item withButtons(const List<Row>& list);

    Grid<Datorii>* const SMDBGrid1;
    Grid<Debit>* const SMDBGrid2;
};

} // namespace zumiro
