#pragma once

#include "core/rules/units.h"

#include <array>

// What we read of the agricultural register ("RA"), which the town hall keeps with another program.

namespace zumiro {

/// A row of Identificare. The type of its volume tells which name and address are in use.
struct RaHousehold {
    Id IDID = 0;
    Id IDVOL = 0;
    QString ROL;
    QString ANULAT;
    QString NUME1;
    QString CNP1;
    QString NUME3;
    QString NUME4;
    QString NUIR;
    std::array<QString, 4> STRADA; ///< STRADA1 is STRADA[0], and likewise NR
    std::array<QString, 4> NR;

    bool isCancelled() const { return ANULAT == u"DA"; }
};

struct RaVolume {
    Id IDVOL = 0;
    QString LOCALIT;
    int TIPRA = 0; ///< 1 and 2 hold natural persons, 3 and 4 legal ones
};

/// A row of Cap2A: a household's land in one year, in square metres.
struct RaLand {
    Id IDID = 0;
    int ANUL = 0;
    /// By the register's own numbers of the categories, 1 to 16; the first element is not used.
    using Areas = std::array<Fixed, 17>;
    Areas EXTRA;
    Areas INTRA;
};

/// A row of CAP11, with the columns of the fiscal year.
struct RaBuilding {
    Id IDID = 0;
    int RAND = 0;
    Fixed SUPRAF;
    QString TIP;
    int ANULT = 0;
};

} // namespace zumiro
