/*
 * Lays out the sums carried over from earlier records: arrears, penalties and credit for each of
 * four taxes, and a single arrears sum for each fee. Every field is tied to an element of row_
 * when it is created, and the tax fields are also kept in taxes_, where checkFields compares them.
 */
#include "register/ui/window/arrears_page.h"

#include "register/rules/property.h"

namespace zumiro {
namespace {

constexpr Fixed amountMask = 99999;
// The position of a caption selects the elements of LIN, PEN and SOLD, so reordering the captions
// would attach stored sums to other taxes.
const char* const taxCaptions[] = {"Teren extravilan", "Cladiri", "Teren intravilan",
                                   "Mijloace de transport"};

} // namespace

ArrearsPage::ArrearsPage(Desktop& desktop) : RowPage(desktop, 6)
{
    const auto amount = [this](const char* prefix, std::size_t number, Lei& stored) {
        return field(prefix + QString::number(number), amountMask, stored);
    };

    std::vector<std::vector<ui::Item>> taxes = {
        {ui::stretch, columnTitle({}, "Restanta"), columnTitle({}, "Majorari"), columnTitle({}, "Plus")}};
    for (std::size_t i = 0; i < std::size(taxCaptions); ++i) {
        // For i = 0 this makes NumericEdit12, Pen12 and Sold1; for i = 3, NumericEdit15, Pen15 and
        // Sold4.
        taxes_.push_back({amount("NumericEdit", 12 + i, row_.LIN[i]), amount("Pen", 12 + i, row_.PEN[i]),
                          amount("Sold", 1 + i, row_.SOLD[i])});
        taxes.push_back({ui::sized(ui::label({}, taxCaptions[i]), 180), taxes_[i].arrears,
                         taxes_[i].penalties, taxes_[i].credit});
    }

    std::vector<std::vector<ui::Item>> fees;
    // Fees continue in LIN after the taxes, so the loop above must have filled taxes_: with its 4
    // entries, the first fee uses LIN[4] and NumericEdit17.
    for (std::size_t i = 0; i < feeArrearsLineNames.size(); ++i) {
        fees.push_back({ui::sized(ui::label(QString("Label%1").arg(116 + i), feeArrearsLineNames[i]), 180),
                        amount("NumericEdit", 17 + i, row_.LIN[taxes_.size() + i])});
    }

    setContent("Restante din evidentele anterioare",
               ui::column({
                   ui::group("Valoare totala restante, majorari si solduri la initializarea programului",
                             ui::table(taxes)),
                   ui::group("Restante taxe", ui::row({ui::table(fees), ui::stretch})),
               }));
}

void ArrearsPage::checkFields() const
{
    // A credit of 10 passes when arrears and penalties add up to 0, and is refused when they add
    // up to 5.
    for (const auto& [arrears, penalties, credit] : taxes_) {
        ui::require(credit->Valoare() <= 0 || arrears->Valoare() + penalties->Valoare() <= 0, credit,
                    "Nu puteti avea si sold si restanta!");
    }
}

} // namespace zumiro
