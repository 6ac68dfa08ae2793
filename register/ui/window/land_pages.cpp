/*
 * Builds the two pages on which the land areas of a file are typed, with one field for a use
 * category in a classification column. The constructors take the size of their tables from the
 * arrays of row_ and bind the fields to its cells. On loading, RowPage first reads the row and
 * fills the fields, and then the column titles get their texts from the settings. The sheet
 * buttons pass on typed(), so a calculation sheet shows the areas as they stand in the fields,
 * saved or not.
 */
#include "register/ui/window/land_pages.h"

#include "register/documents/land_sheets.h"
#include "register/rules/land_tax.h"
#include "register/rules/property.h"

namespace zumiro {
namespace {

using Line = std::vector<ui::Item>;

constexpr Fixed extravilanMask = 999.9999_fx;
constexpr Fixed intravilanMask = 9854.1245_fx;
constexpr int captionWidth = 140;
// Counts from 0, so it means the seventh line, whose caption is C1L7Lab and whose text gets a
// second row.
constexpr int forest = 6;

QLabel* caption(const QString& name, const QString& text)
{
    QLabel* label = ui::label(name, text);
    label->setMinimumWidth(captionWidth);
    return label;
}

// Begins with a caption, as the field lines do, so that each title stands above its own column of
// fields.
Line classificationLine(const std::vector<QLabel*>& titles)
{
    Line line = {ui::styled(caption({}, "Incadrarea"), {.text = ui::colour::muted})};
    line.insert(line.end(), titles.begin(), titles.end());
    return line;
}

} // namespace

ExtravilanPage::ExtravilanPage(Desktop& desktop) : RowPage(desktop, 1)
{
    // The titles are made empty here, because their texts depend on the settings and are set by
    // load. The count from 1 serves the names alone.
    for (std::size_t column = 1; column <= row_.L[0].size(); ++column)
        TEZR.push_back(columnTitle(QString("TEZR%1").arg(column)));

    std::vector<Line> lines = {classificationLine(TEZR)};
    for (int category = 0; category < std::ssize(row_.L); ++category) {
        const QString text =
            extravilanLineNames[category] + (category == forest ? "\ncu vegetatie forestiera" : "");
        // The reference points into `lines` and holds until the next emplace_back, which comes
        // only after this line has been filled.
        Line& line = lines.emplace_back(Line{caption(QString("C1L%1Lab").arg(category + 1), text)});
        for (int column = 0; column < std::ssize(TEZR); ++column)
            line.push_back(field(extravilanKey(category, column), extravilanMask, row_.L[category][column]));
    }
    setContent("Teren extravilan", ui::group("Categorii de folosinta - suprafata in ha", ui::table(lines)),
               ui::button("FisaCTE", "Fisa de calcul", Icon::Calculator, [this] {
                   openCalculationSheet([this] { return writeLandSheet(session(), taxpayer(), typed()); });
               }));
}

void ExtravilanPage::load(const Gospodar& taxpayer)
{
    RowPage::load(taxpayer);
    for (int column = 0; column < std::ssize(TEZR); ++column)
        TEZR[column]->setText(extravilanClassification(settings(), column));
}

IntravilanPage::IntravilanPage(Desktop& desktop) : RowPage(desktop, 3)
{
    // The yards get a table of their own, as they are typed in square metres and the other
    // categories in hectares.
    Line yards = {caption({}, yardsLineName)};
    for (int column = 0; column < std::ssize(row_.CC); ++column) {
        TICCZR.push_back(columnTitle(QString("TICCZR%1").arg(column + 1)));
        TIZR.push_back(columnTitle(QString("TIZR%1").arg(column + 1)));
        yards.push_back(field(yardKey(column), intravilanMask, row_.CC[column]));
    }

    std::vector<Line> lines = {classificationLine(TIZR)};
    for (int category = 0; category < std::ssize(row_.AL); ++category) {
        Line& line = lines.emplace_back(
            Line{caption(QString("IntraLab%1").arg(category + 1), intravilanLineNames[category])});
        for (int column = 0; column < std::ssize(TIZR); ++column)
            line.push_back(field(intravilanKey(category, column), intravilanMask, row_.AL[category][column]));
    }
    setContent("Teren intravilan",
               ui::column({
                   ui::group("Curti cu constructii  - suprafata in mp",
                             ui::table({classificationLine(TICCZR), yards})),
                   ui::group("Alte categorii de folosinta - suprafata in ha", ui::table(lines)),
               }),
               ui::button("FisaCTI", "Fisa de calcul", Icon::Calculator, [this] {
                   openCalculationSheet([this] { return writeLandSheet(session(), taxpayer(), typed()); });
               }));
}

void IntravilanPage::load(const Gospodar& taxpayer)
{
    RowPage::load(taxpayer);
    for (int column = 0; column < std::ssize(TIZR); ++column) {
        // Both tables share one classification, so its text is worked out once and copied to the
        // second title. The constructor adds to both title lists in the same loop, so one index
        // fits both.
        TICCZR[column]->setText(intravilanClassification(settings(), column));
        TIZR[column]->setText(TICCZR[column]->text());
    }
}

} // namespace zumiro
