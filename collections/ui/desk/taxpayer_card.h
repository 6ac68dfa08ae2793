#pragma once

#include "core/rules/rows.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace zumiro {

/// The top of the desk: who the taxpayer is, the exemptions and the office's observations.
class TaxpayerCard : public QWidget {
public:
    TaxpayerCard();

    void display(const Gospodar& taxpayer, bool withNoPenaltyIndicator);

private:
    template <class Column>
    QLabel* field(const QString& name, Column Gospodar::*column);

    std::vector<std::function<void(const Gospodar&)>> fields_;
    QLabel* const MajLab;
    QLabel* const MajDB;
    QPlainTextEdit* const Observatii;
};

} // namespace zumiro
