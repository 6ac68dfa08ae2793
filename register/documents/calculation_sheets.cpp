/*
 * Writes the lines that explain a building or vehicle tax to a temporary text file in Windows-1250
 * and returns its path.
 */
#include "register/documents/calculation_sheets.h"

#include "core/store/output_files.h"
#include "platform/base/code_page.h"
#include "platform/os/file.h"
#include "register/rules/building_sheet.h"
#include "register/rules/vehicle_tax.h"

namespace zumiro {
namespace {

QString writeSheet(const Folders& folders, const QString& prefix, const QStringList& lines)
{
    const QString path = FisierTemporar(folders, prefix, ".txt");
    // join() puts line ends only between the lines, so the last line gets its own here.
    os::writeFile(path, CodePage::windows1250().encode(lines.join("\r\n") + "\r\n"));
    return path;
}

} // namespace

QString writeBuildingSheet(const Session& session, const Gospodar& owner, const Pag2& building)
{
    return writeSheet(session.folders, "FisCCladiri", buildingTaxSheet(owner, building, session.settings));
}

QString writeVehicleSheet(const Session& session, const Gospodar& owner, const AutoDet& vehicle)
{
    return writeSheet(session.folders, "FisCAuto", vehicleTaxSheet(owner, vehicle, session.settings));
}

} // namespace zumiro
