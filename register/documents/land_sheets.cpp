/*
 * Fills an .xls template with a taxpayer's land areas and tax rates. Each writeLandSheet goes
 * through its grid column by column. LandSheet writes the cells at once but collects the texts for
 * the markers, which save() replaces together before it closes the workbook.
 */
#include "register/documents/land_sheets.h"

#include "core/documents/xls_fillers.h"
#include "core/store/output_files.h"
#include "register/rules/land_tax.h"

namespace zumiro {
namespace {

constexpr int firstLandRow = 9;

class LandSheet {
public:
    LandSheet(const Session& session, const QString& name, const Gospodar& owner)
        : settings_(session.settings),
          book_(session.folders, name + ".xls"),
          markers_{{"[ROL]", owner.ROL}, {"[LOC]", owner.SATUL}, {"[NUME]", owner.NUMEP}}
    {
        book_.FisierLucru = FisierTemporar(session.folders, name, ".xls");
    }

    void nameColumn(const QString& marker, int column, const QString& classification)
    {
        // Markers count from 1, so column 0 of "[E%1]" is [E1].
        markers_.push_back({marker.arg(column + 1), classification});
    }

    /// Each classification has two columns: the area, then its rate.
    void setLand(int line, int column, Fixed area, const QString& rateKey)
    {
        book_.ScrieCelula(firstLandRow + line, 2 * column + 2, area);
        const Fraction& rate = settings_.exact(rateKey);
        // Equal only when the rate loses nothing on its way to Fixed. A rate of 0.125 passes,
        // while 0.12345 would be rounded and takes the other branch.
        if (rate == rate.toFixed())
            book_.ScrieCelula(firstLandRow + line, 2 * column + 3, rate.toFixed());
        else // a value has four decimals, a formula as many as the rate
            book_.sheet().setFormula(firstLandRow + line, 2 * column + 3, rate.toString());
    }

    QString save()
    {
        book_.replace(markers_);
        return book_.InchideXLS(false);
    }

private:
    // Refers into the session, which must therefore outlive the sheet.
    const Settings& settings_;
    TExpXLSOLE book_;
    XlsMarkers markers_;
};

} // namespace

QString writeLandSheet(const Session& session, const Gospodar& owner, const Pag1& extravilan)
{
    LandSheet sheet(session, "CalculTE", owner);
    for (int column = 0; column < std::ssize(extravilan.L[0]); ++column) {
        sheet.nameColumn("[E%1]", column, extravilanClassification(session.settings, column));
        for (int category = 0; category < std::ssize(extravilan.L); ++category)
            sheet.setLand(category, column, extravilan.L[category][column], extravilanKey(category, column));
    }
    return sheet.save();
}

QString writeLandSheet(const Session& session, const Gospodar& owner, const Pag4& intravilan)
{
    LandSheet sheet(session, "CalculTI", owner);
    for (int column = 0; column < std::ssize(intravilan.CC); ++column) {
        sheet.nameColumn("[I%1]", column, intravilanClassification(session.settings, column));
        sheet.setLand(0, column, intravilan.CC[column], yardKey(column));
        for (int category = 0; category < std::ssize(intravilan.AL); ++category)
            sheet.setLand(category + 1, column, intravilan.AL[category][column],
                          intravilanKey(category, column));
    }
    return sheet.save();
}

} // namespace zumiro
