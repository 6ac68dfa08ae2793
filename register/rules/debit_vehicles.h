#pragma once

#include <QString>

#include <vector>

namespace zumiro {

/// What a debit document about vehicles can concern. A key is empty when that quantity is not asked.
struct DebitVehicle {
    QString text;
    QString capacityKey;
    QString piecesKey;
    QString FISIER = QStringLiteral("PAG5");
};

/// In the order in which they are offered. Some texts end in a tab or in blanks, which a table does
/// not keep: compare them trimmed.
const std::vector<DebitVehicle>& debitVehicles();

} // namespace zumiro
