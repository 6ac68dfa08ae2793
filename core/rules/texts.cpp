/*
 * Tidies and splits text for documents and spells amounts in Romanian words. The spelling works on
 * groups of three digits, each put in words by one helper and then joined from the right; gender
 * is settled last, on the finished word.
 */
#include "core/rules/texts.h"

namespace zumiro {
namespace {

QString groupInWords(int group)
{
    static const QString digit[] = {"",      "una",  "doua",  "trei", "patru",
                                    "cinci", "sase", "sapte", "opt",  "noua"};
    const int hundreds = group / 100;
    const int tens = group / 10 % 10;
    const int units = group % 10;

    const QString words = hundreds == 0 ? QString() : digit[hundreds] + (hundreds == 1 ? "suta" : "sute");
    if (tens == 0)
        return words + digit[units];
    if (tens > 1)
        return words + digit[tens] + "zeci" + (units == 0 ? QString() : "si" + digit[units]);
    if (units == 0)
        return words + "zece";
    // From 11 to 19 the unit comes first, and 1 and 2 change form: 12 gives "doisprezece".
    return words + (units == 1 ? "un" : units == 2 ? "doi" : digit[units]) + "sprezece";
}

} // namespace

QString AdresaCompleta(const QString& street, const QString& rest)
{
    return (street.trimmed().isEmpty() ? rest : "str." + street + ' ' + rest).trimmed();
}

QString PrimulCuvant(const QString& text)
{
    // Without a blank indexOf gives -1, and left(-1) returns the whole text.
    return text.left(text.indexOf(' '));
}

QString RestCuvinte(const QString& text)
{
    const qsizetype blank = text.indexOf(' ');
    return blank < 0 ? QString() : text.mid(blank + 1).trimmed();
}

QString CurataSpatii(const QString& text)
{
    return text.trimmed().split(' ', Qt::SkipEmptyParts).join(' ');
}

QString SumaInLitere(Lei amount)
{
    static const QString groupName[] = {"", "mii", "milioane", "miliarde", ""};
    QString words;
    std::int64_t rest = amount.abs().whole();
    for (const QString& name : groupName) {
        // A group of zeros adds neither digits nor name. 2002 goes from "doua" to "douamiidoua"
        // and ends as "douamiidoi".
        if (rest % 1000 != 0)
            words.prepend(groupInWords(int(rest % 1000)) + name);
        rest /= 1000;
    }

    // Lei are masculine, unlike the hundreds and the thousands.
    if (words.endsWith("una"))
        return words.chopped(3) + "unu";
    if (words.endsWith("doua"))
        return words.chopped(4) + "doi";
    return words.isEmpty() ? "zero" : words;
}

} // namespace zumiro
