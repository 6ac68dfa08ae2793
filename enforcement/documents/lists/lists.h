#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"
#include "enforcement/rules/lists/list_sources.h"
#include "enforcement/rules/lists/pivots.h"
#include "enforcement/rules/selections.h"

// Each of these reads the tables, makes its workbook, shows it and gives the file. Where a list has
// nobody to show and says so, that is an Error.

namespace zumiro {

// From the register.

QString ListaPersoane(Session& session, PersonType type);
/// The natural persons of a locality, or of all when it is empty.
QString ListaNumarPersoane(Session& session, const QString& locality);
QString ListareScutiri(Session& session);
QString ListareAuto(Session& session);
QString MatricolaAuto(Session& session, const TaxpayerFilter& filter);
QString AutoPeste12t(Session& session);
QString TerenIntrariIesiri(Session& session, Period period, Progress& progress);
QString MatricolaPSIPaza(Session& session, const RollSelection& selection, Progress& progress);
QString ListaAmenzi(Session& session, const LevySelection& selection);

// Summed by levy.

QString RezumatLa0101(Session& session, Progress& progress);
QString RezumatIncasari(Session& session, const CollectCriteria& criteria, Progress& progress);
QString GradColectare(Session& session, Progress& progress);

/// The user chooses among the levies found in these, so they are loaded first.
ListSources loadAnalyticSources(Session& session);
QString SituatieAnalitica(Session& session, const ListSources& town, const LevySelection& selection);

// With the levies side by side.

/// `SiZero` here leaves out those who have nothing on that side.
QString ListaRamasite(Session& session, OpeningSide side, const RollSelection& selection, Progress& progress);
/// Only those in arrears, with a total for each address.
QString ListaRamasiteAdresa(Session& session, const TaxpayerFilter& filter, Progress& progress);
QString ListaDeIncasat(Session& session, const CollectCriteria& criteria, Progress& progress);
QString PlusuriPeConturi(Session& session, Progress& progress);

} // namespace zumiro
