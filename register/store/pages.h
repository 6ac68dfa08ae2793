#pragma once

#include "core/store/database.h"

// The pages of which every taxpayer file has exactly one row: Pag1, Pag4, Pag7 and Pag8.

namespace zumiro {

/// Gives a new file its four rows of zeros.
void AddPagini(WriteTransaction& tx, Id IDGOS);

/// A missing row reads as zeros, and is put back.
template <class Page>
Page loadPage(Database& db, Id IDGOS);

/// Replaces the whole row: of two computers, the one that saves last wins.
template <class Page>
void savePage(Database& db, const Page& page);

} // namespace zumiro
