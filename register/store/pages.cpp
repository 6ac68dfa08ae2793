/*
 * Creates, reads and replaces the single-row pages of a taxpayer file, repairing a missing row on
 * the way.
 */
#include "register/store/pages.h"

#include "register/store/taxpayers.h"

namespace zumiro {

void AddPagini(WriteTransaction& tx, Id IDGOS)
{
    tx.insert(Pag1{.IDGOS = IDGOS});
    tx.insert(Pag4{.IDGOS = IDGOS});
    tx.insert(Pag7{.IDGOS = IDGOS});
    tx.insert(Pag8{.IDGOS = IDGOS});
}

template <class Page>
Page loadPage(Database& db, Id IDGOS)
{
    if (const auto page = ReadTransaction(db).first<Page>("IDGOS", IDGOS))
        return *page;

    WriteTransaction tx(db);
    // The read transaction has ended, so another computer may have added the row before this one
    // could write; without a second look the file would get two.
    if (const auto repairedMeanwhile = tx.first<Page>("IDGOS", IDGOS))
        return *repairedMeanwhile;
    requireTaxpayer(tx, IDGOS);
    const Page zeros = {.IDGOS = IDGOS};
    tx.insert(zeros);
    tx.commit();
    return zeros;
}

template <class Page>
void savePage(Database& db, const Page& page)
{
    WriteTransaction tx(db);
    requireTaxpayer(tx, page.IDGOS);
    // No updated row means that the page was missing, so it is inserted instead.
    if (tx.update<Page>("IDGOS", page.IDGOS, [&](Page& row) { row = page; }) == 0)
        tx.insert(page);
    tx.commit();
}

// The templates are defined only here, so a further page type needs its own lines below to link.
template Pag1 loadPage(Database&, Id);
template Pag4 loadPage(Database&, Id);
template Pag7 loadPage(Database&, Id);
template Pag8 loadPage(Database&, Id);
template void savePage(Database&, const Pag1&);
template void savePage(Database&, const Pag4&);
template void savePage(Database&, const Pag7&);
template void savePage(Database&, const Pag8&);

} // namespace zumiro
