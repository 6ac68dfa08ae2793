/*
 * Fills the template DIFERENTE.xls with the land differences as records, after putting the date in
 * place of [Data], and returns what closing the workbook gives.
 */
#include "register/documents/agriculture/differences_list.h"

#include "core/documents/xls_fillers.h"
#include "core/store/output_files.h"
#include "platform/base/dates.h"

namespace zumiro {

QString writeLandDifferences(const Folders& folders, const std::vector<LandDifference>& differences,
                             QDate today)
{
    TExpXLSOLE list(folders, "DIFERENTE.xls");
    list.FisierLucru = FisierTemporar(folders, "DifTmpXLS", ".xls");
    list.InlocuiesteTot("[Data]", "la data de " + dateText(today));
    list.UmpleDinQuery(XlsRecords({"NUMEP", "LOCALIT", "ROL", "TIP", "CATEG", "TSUP", "RSUP", "DIF"},
                                  differences, [](const LandDifference& d) {
                                      // The values stand in the order of the field names above, so
                                      // a change to one list needs the same change in the other.
                                      return XlsRecords::Record{d.NUMEP, d.LOCALIT, d.ROL,  d.TIP(),
                                                                d.CATEG, d.TSUP,    d.RSUP, d.DIF()};
                                  }));
    return list.InchideXLS(false);
}

} // namespace zumiro
