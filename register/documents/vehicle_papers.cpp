/*
 * Fills RTF templates with the data of one vehicle, its owner and the office. commonFields gathers
 * what all three papers share and removalFields adds what concerns the disposal. The filled copy
 * of a template from CaleDate goes to a temporary file, through writeRecord for the two records
 * and directly for the ITL016 form.
 */
#include "register/documents/vehicle_papers.h"

#include "core/documents/rtf_replace.h"
#include "core/rules/texts.h"
#include "core/store/output_files.h"
#include "register/rules/vehicle_entry.h"
#include "register/store/taxpayers.h"

namespace zumiro {
namespace {

// The number and the date differ from paper to paper, so the caller chooses them. The owner is
// read from the database by the vehicle's IDGOS on each call.
RtfFields commonFields(Session& session, const AutoDet& vehicle, std::int64_t number, QDate date)
{
    const Gospodar owner = loadTaxpayer(session.db, vehicle.IDGOS);
    const Settings& office = session.settings;
    return {
        {"[UAT]", office.text("PrimariaLab")},
        {"[CUI]", office.text("CUILab")},
        {"[NR]", recordNumberText(number)},
        {"[DATA]", date},
        {"[NUMEP]", owner.NUMEP},
        {"[JUDET]", office.text("JudetulLab")},
        {"[LOCALITATEA]", office.text("LocalitateaLab")},
        {"[SATUL]", owner.SATUL},
        {"[ADRESA]", AdresaCompleta(owner.STRADA, owner.ADRESA)},
        {"[CNP]", owner.CNP},
        {"[ROL]", owner.ROL},
        {"[MARCA]", vehicle.Marca},
        {"[COMBUS]", vehicle.Combus},
        {"[SERIEM]", vehicle.SerieM},
        {"[SERIE]", vehicle.Serie},
        {"[CAPACIT]", vehicle.Capacit},
        {"[TONAJ]", vehicle.Tonaj},
        {"[DATADOB]", vehicleDate(vehicle.DataDob)},
        {"[NRDOS]", vehicle.NrDos},
    };
}

// Both removal papers carry the number PVOutNr, but the date is left to the caller: the record
// takes DataOut, the ITL016 form the day that it is given.
RtfFields removalFields(Session& session, const AutoDet& vehicle, QDate date)
{
    RtfFields fields = commonFields(session, vehicle, vehicle.PVOutNr, date);
    fields.insert(fields.end(), {
                                    {"[DATAINSTR]", vehicleDate(vehicle.DataInstr)},
                                    {"[ACTV]", vehicle.ActV},
                                    {"[NRACTV]", vehicle.NrActV},
                                    {"[CERTRAD]", vehicle.CertRad},
                                    {"[CERTRADD]", vehicleDate(vehicle.CertRadD)},
                                    {"[NUMENOU]", vehicle.NumeNou},
                                    {"[JUDNOU]", vehicle.JudNou},
                                    {"[LOCNOU]", vehicle.LocNou},
                                    {"[ADRNOU]", vehicle.AdrNou},
                                });
    return fields;
}

// The name serves for the template and for the temporary file: PVAutoIn is filled from
// PVAutoIn.rtf. The fields come by value because [ANULF] is added to them here.
QString writeRecord(const Session& session, const QString& name, const AutoDet& vehicle, RtfFields fields)
{
    fields.push_back({"[ANULF]", vehicle.AnulF});
    const QString path = FisierTemporar(session.folders, name, ".rtf");
    fillRtf(session.folders.CaleDate + '/' + name + ".rtf", path, fields);
    return path;
}

} // namespace

QString writePVAutoIn(Session& session, const AutoDet& vehicle)
{
    // The entry has its own number and date, and adds the act of acquisition, which the removal
    // papers do not carry.
    RtfFields fields = commonFields(session, vehicle, vehicle.PVInNr, vehicleDate(vehicle.DataIn));
    fields.insert(fields.end(), {{"[ACTD]", vehicle.ActD}, {"[NRACTD]", vehicle.NrActD}});
    return writeRecord(session, "PVAutoIn", vehicle, std::move(fields));
}

QString writePVAutoOut(Session& session, const AutoDet& vehicle)
{
    return writeRecord(session, "PVAutoOut", vehicle,
                       removalFields(session, vehicle, vehicleDate(vehicle.DataOut)));
}

QString writeITL016(Session& session, const AutoDet& vehicle, QDate today)
{
    // This paper does not go through writeRecord, since its temporary file is named otherwise than
    // its template and its fields have no [ANULF].
    const RtfFields fields = removalFields(session, vehicle, today);
    const QString path = FisierTemporar(session.folders, "ITL016_", ".rtf");
    fillRtfAfter("ROM", session.folders.CaleDate + "/ITL016.rtf", path, fields);
    return path;
}

} // namespace zumiro
