/*
 * Turns a line of words into a Style. parseStyle starts from the defaults and apply() takes the
 * words from left to right: a named style expands into further words, a basic word sets one
 * property through its Setter, and a later setting replaces an earlier one. In "cell money bold",
 * cell gives size 9, wrapping and a box, money sets the format and changes wrapping to shrinking,
 * and bold adds weight.
 */
#include "platform/xls/style.h"

#include "platform/base/error.h"

#include <QStringList>

#include <map>

namespace zumiro::xls {
namespace {

/// The house style of all our workbooks. Numbers shrink, because they would otherwise show as "###".
const std::map<QString, QString> namedStyles = {
    {"title", "size=13 bold center wrap"},
    {"subtitle", "center wrap"},
    {"paragraph", "left top wrap"},
    {"heading", "size=9 bold center wrap box shaded"},
    {"cell", "size=9 wrap box"},
    {"total", "size=9 bold shrink box shaded"},
    {"box", "border=lrtb"},
    {"whole", "format=0 shrink"},
    {"money", "format=#,##0 shrink"},
    {"money2", "format=#,##0.00 shrink"},
    {"area", "format=#,##0.0000 shrink"},
    {"date", "format=" + dateFormat.toString() + " center shrink"},
    {"text", "format=@"},
};

using Setter = void (*)(Style&, const QString& argument);

// The property and its value are part of the type, so each word gets a plain function that fits
// Setter. An argument is ignored.
template <auto member, auto value>
void choose(Style& style, const QString&)
{
    style.*member = value;
}

/// Words are parted by blanks, so an argument writes its own as "_".
template <auto member>
void assign(Style& style, const QString& argument)
{
    style.*member = QString(argument).replace('_', ' ');
}

// The key is the part before "=". A word that takes an argument but has none gets an empty one, so
// a bare "border" removes the lines, and "plain" undoes all the words before it.
const std::map<QString, Setter> basicWords = {
    {"plain", [](Style& style, const QString&) { style = {}; }},
    {"bold", choose<&Style::bold, true>},
    {"regular", choose<&Style::bold, false>},
    {"italic", choose<&Style::italic, true>},
    {"underline", choose<&Style::underline, true>},
    {"purple", choose<&Style::purple, true>},
    {"shaded", choose<&Style::shaded, true>},
    {"vertical", choose<&Style::vertical, true>},
    {"left", choose<&Style::across, Style::Across::Left>},
    {"center", choose<&Style::across, Style::Across::Center>},
    {"right", choose<&Style::across, Style::Across::Right>},
    {"justify", choose<&Style::across, Style::Across::Justify>},
    {"top", choose<&Style::down, Style::Down::Top>},
    {"bottom", choose<&Style::down, Style::Down::Bottom>},
    {"nowrap", choose<&Style::fit, Style::Fit::Overflow>},
    {"wrap", choose<&Style::fit, Style::Fit::Wrap>},
    {"shrink", choose<&Style::fit, Style::Fit::Shrink>},
    {"border", assign<&Style::borders>},
    {"font", assign<&Style::font>},
    {"format", assign<&Style::format>},
    {"size", [](Style& style, const QString& points) { style.size = points.toDouble(); }},
};

void apply(Style& style, const QString& words)
{
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
        // Named styles are looked up first and would hide a basic word of the same name. They may
        // use one another, as heading uses box, but one that led back to itself would never end.
        if (const auto named = namedStyles.find(word); named != namedStyles.end())
            apply(style, named->second);
        else if (const auto basic = basicWords.find(word.section('=', 0, 0)); basic != basicWords.end())
            basic->second(style, word.section('=', 1));
        else
            throw Error("Stil de celula necunoscut: " + word + "!");
    }
}

} // namespace

Style parseStyle(const QString& words)
{
    Style style;
    apply(style, words);
    return style;
}

} // namespace zumiro::xls
