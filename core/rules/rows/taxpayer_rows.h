#pragma once

#include "core/rules/units.h"

#include <QDate>
#include <QString>

#include <array>

namespace zumiro {

/// A taxpayer file. It has one row in each of Pag1, Pag4, Pag7 and Pag8.
struct Gospodar {
    Id IDGOS = 0;
    QString SATUL; ///< locality
    QString ROL;   ///< roll number: digits as a rule, and not always unique
    QString NUMEP;
    QString CNP; ///< personal or fiscal code
    QString STRADA;
    QString ADRESA;
    QString MOST;
    int NRPERS = 0;
    QString TIP;  ///< "FIZICA" or "JURIDICA"
    Fixed SCCLAD; ///< exemptions in percent: buildings,
    Fixed SCCC;   ///< yards,
    Fixed SCTI;   ///< other land inside the built-up area,
    Fixed SCAUTO; ///< vehicles,
    Fixed SCTE;   ///< land outside it
    QString OBS;
    QString OBS2;
    QString NOTAX; ///< "DA": charged no penalties
    QString INDOP;

    bool operator==(const Gospodar&) const = default;
};

/// Land outside the built-up area, in hectares.
struct Pag1 {
    Id IDGOS = 0;
    /// L[category][classification], from 0: L1A is L[0][0] and L11E is L[10][4].
    std::array<std::array<Fixed, 5>, 11> L;

    bool operator==(const Pag1&) const = default;
};

/// A building.
struct Pag2 {
    Id IDGOS = 0;
    Id IDCLAD = 0;
    QString ADRESA;
    std::int64_t IDMANUAL = 0;
    QString MIXTA;
    QString APT8;
    QString TIPC;
    QString ACTAGR;
    QDate DATAEVAL;
    Lei VALOAREN;
    int DESTINATIE = 0;
    QString ZONA;
    int RANG = 0;
    Fixed SUPRAFD;
    int ANUL = 0;
    int CODMAT = 0;
    QString CUUTIL;
    Lei VALOAREJR;
    QDate DATADOB;
    QDate DATAIN;
    QString OBSIN;
    QDate DATAVANZ;
    QDate DATAOUT;
    QString OBSOUT;

    bool operator==(const Pag2&) const = default;
};

/// Land inside the built-up area.
struct Pag4 {
    Id IDGOS = 0;
    /// Yards with buildings by classification, CCA to CCF, in square metres.
    std::array<Fixed, 6> CC;
    /// Other land in hectares, AL[category][classification], from 0: AL8F is AL[7][5].
    std::array<std::array<Fixed, 6>, 8> AL;

    bool operator==(const Pag4&) const = default;
};

/// A vehicle.
struct AutoDet {
    Id IDGOS = 0;
    Id IDDETA = 0;
    QString NrDos;
    QString TipAuto;
    QString Marca;
    QString Combus;
    int Euro = 0;
    QString HIBpeste50;
    QString NrInmat;
    int Inmatric = 0;
    Lei Valoare;
    int AnulF = 0;
    int Capacit = 0;
    QString Serie;
    QString SerieM;
    QString OBS;
    int Tonaj = 0;
    int DataIn = 0;  ///< day number
    int DataOut = 0; ///< day number
    std::int64_t PVInNr = 0;
    std::int64_t PVOutNr = 0;
    int DataDob = 0; ///< day number
    QString ActD;
    QString NrActD;
    int DataInstr = 0; ///< day number
    QString ActV;
    QString NrActV;
    QString CertRad;
    int CertRadD = 0; ///< day number
    QString NumeNou;
    QString JudNou;
    QString LocNou;
    QString AdrNou;
    int Scutit = 0;

    bool operator==(const AutoDet&) const = default;
};

/// The quantities of the other fees.
struct Pag7 {
    Id IDGOS = 0;
    std::array<Fixed, 6> LIN; ///< LIN1 is LIN[0]

    bool operator==(const Pag7&) const = default;
};

/// Arrears, penalties and overpayments on 1 January.
struct Pag8 {
    Id IDGOS = 0;
    std::array<Lei, 11> LIN; ///< LIN1 is LIN[0], and likewise below
    std::array<Lei, 4> PEN;
    std::array<Lei, 4> SOLD;

    bool operator==(const Pag8&) const = default;
};

} // namespace zumiro
