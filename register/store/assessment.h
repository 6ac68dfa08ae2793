#pragma once

#include "core/store/database.h"
#include "register/rules/assessment.h"

namespace zumiro {

/// As stored; a missing page reads as zeros.
Property loadProperty(Transaction& tx, Id IDGOS);

/// Assesses one file. Throws Error, having written nothing, when the file has no roll number or
/// when an amount is too large for its column.
void CalcDebite(Database& db, Id IDGOS, const Settings& settings);

/// Assesses every file of the register, in batches so short that cashiers can work in between.
/// What a batch has done stays done if the run is given up.
class TownAssessment {
public:
    TownAssessment(Database& db, const Settings& settings);

    qsizetype total() const { return std::ssize(files_); }
    qsizetype done() const { return done_; }
    bool finished() const { return done_ == total(); }
    qsizetype added() const { return added_; }
    qsizetype rejected() const { return rejected_; }

    /// One transaction. Gives a message for each file that it had to reject.
    QStringList assessBatch();

private:
    Database& db_;
    AssessmentRates rates_;
    std::vector<Id> files_;
    /// Why each of the files that once spoilt a batch cannot be assessed.
    std::map<Id, QString> refusals_;
    qsizetype done_ = 0;
    qsizetype added_ = 0;
    qsizetype rejected_ = 0;
};

} // namespace zumiro
