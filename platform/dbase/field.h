#pragma once

#include "platform/base/code_page.h"
#include "platform/base/error.h"
#include "platform/base/value.h"

#include <string_view>

namespace zumiro::dbase {

/// A value that its column cannot hold. Nothing of its row is written.
struct DoesNotFit : Error {
    DoesNotFit(const QString& table, const QString& column, const Value& value);

    QString table;
    QString column;
    Value value;
};

/// A column as the table's header describes it, and the codec of its bytes in a record.
///
/// A blank number reads as 0 and a blank date as no date. Bytes that are neither blank nor a value
/// throw Error, and so does a number that does not fit; text is cut to its column.
struct Field {
    QString name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
    /// The most digits of a number, decimals included; 0 when only the length limits it.
    int digits = 0;

    // Set by the header.
    int offset = 0;
    QString table;
    const CodePage* codePage = &CodePage::windows1250();

    static Field text(const QString& name, int length);
    /// DECIMAL(digits, decimals): the sign and the point have room of their own.
    static Field number(const QString& name, int digits, int decimals = 0);
    static Field date(const QString& name);

    bool isNumber() const;
    bool isDate() const { return type == 'D' || type == '@'; }
    /// Whole-number columns named ID... or NR are indexed. Every computer must agree on which those
    /// are, because changing one tells the others to drop their indexes.
    bool isKey() const;

    /// The field's bytes without their trailing blanks.
    std::string_view bytes(const char* record) const;
    /// Whatever its type, a field can be read as text; text can be read as a number.
    QString readText(const char* record) const;
    Fixed readNumber(const char* record) const;
    /// With all its decimals, as a moment of a day needs them; never for money.
    double readReal(const char* record) const;
    QDate readDate(const char* record) const;
    Value read(const char* record) const;

    void write(char* record, const Value& value) const;
    /// As write, for the two kinds of value that fill most records, without making a Value of them.
    void writeText(char* record, QStringView text) const;
    void writeNumber(char* record, Fixed number) const;
};

} // namespace zumiro::dbase
