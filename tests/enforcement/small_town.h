#pragma once

#include "tests/support/office.h"

namespace zumiro::test {

/// Six taxpayers whose lists can be checked by hand. The clock stands on 15 June 2027, so arrears bear
/// a penalty of 6 % and an unpaid first instalment one of 3 %. Taxes are written in, not assessed; every
/// file has its four balances and its pages.
///
///   IDGOS, locality, roll                                                                    due today
///   1 VALEA MARE 10  POP ION       buildings 200, arrears 100, penalties 10 + 6 + 3                319
///                                  "Paza" 30 with arrears 20 on one row; "PSI" arrears 5            55
///   2 VALEA MARE 9   ALBU ANA      buildings 200, credit 150                                        50
///                                  extravilan 40, credit 100                                       -60
///                                  fine 300 reduced by 150, borderou 7 of 10 March                 150
///   3 VALEA MARE 10  AGRO SRL      a lorry 1000, arrears 200, penalties 20; on 20 March paid
///     (legal person)               by transfer 200 + 26 + 500                                      500
///                                  "Paza" 60                                                        60
///   4 DEALU 12A      MARIN VASILE  buildings 200, half exempt; on 10 February paid 100 - 10 cash     0
///     (no address)                 bought 2 ha of arable land: debit 100, borderou 8, penalty 2    102
///   5 DEALU 2        ZAMFIR DAN    extravilan 80; sold 0.5 ha of orchard: -30, borderou 9           50
///     (no penalties)               a trailer 60                                                     60
///   6 DEALU 3        NOU ELENA     nothing                                                           0
///                                                                                                 1286
/// The first two share an address. The accounts of levy n are "070n.F" and "070n.J" for the taxes, and
/// one for both kinds of person for "Amenzi" and "Paza"; "PSI" is not in the nomenclator.
struct SmallTown : Office {
    SmallTown();

    static inline const QDate today{2027, 6, 15};
};

} // namespace zumiro::test
