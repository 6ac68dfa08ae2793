#pragma once

#include "core/store/database.h"

namespace zumiro {

/// A parcel of land in one year, as the agricultural-register program keeps it.
struct Cap2B {
    Id IDID = 0; ///< the household
    int ANUL = 0;
    int RAND = 0;
    QString TARLA;
    QString NRTARLA;
    QString NRPARC;
    QString NRCAD;
    QString BLOCF;
    int CATEG = 0;
    Fixed SUPIN; ///< hectares inside the built-up area
    Fixed SUPEX; ///< and outside it
};
const dbase::RowLayout& layoutOf(const Cap2B*);

/// The fiscal year's parcels of the household that has the taxpayer's roll number, in their order;
/// nothing when the register has no such household. Throws Error when a table cannot be read.
std::optional<std::vector<Cap2B>> loadParcels(const QString& registerFolder, const Gospodar& taxpayer);

} // namespace zumiro
