#pragma once

#include "platform/dbase/field.h"
#include "platform/dbase/table.h"

#include <QStringList>

#include <array>
#include <vector>

namespace zumiro::dbase {

/// A column and the member of a row struct that holds it.
struct Column {
    using Member = std::variant<QString*, Fixed*, std::int64_t*, int*, QDate*>;

    Field field;
    Member member;
};
using Columns = std::vector<Column>;

inline Column text(const QString& name, QString& member, int length)
{
    return {Field::text(name, length), &member};
}

template <class Number>
Column number(const QString& name, Number& member, int digits, int decimals = 0)
{
    return {Field::number(name, digits, decimals), &member};
}

inline Column date(const QString& name, QDate& member)
{
    return {Field::date(name), &member};
}

/// How a plain struct maps to a table. A struct `Row` is made storable by a function
/// `const RowLayout& layoutOf(const Row*)` in its own namespace.
class RowLayout {
public:
    /// `describe` lists the columns of the row that it is given.
    template <class Row>
    static RowLayout of(const QString& table, Columns (*describe)(Row&))
    {
        Row sample;
        return RowLayout(table, describe(sample), &sample);
    }

    const QString& table() const { return table_; }
    std::vector<Field> fields() const;
    /// Throws Error, naming the first column that the table lacks or holds as another kind of value
    /// (text, number, date), which no row could be read from or written into.
    void requireColumnsOf(const Table& table) const;

private:
    friend class RowCodec;

    enum class Kind { Text, Number, Int64, Int, Date }; // in the order of Column::Member
    struct Slot {
        Field field;
        Kind kind;
        std::ptrdiff_t offset;
    };

    RowLayout(QString table, const Columns& columns, const void* sample);

    QString table_;
    std::vector<Slot> slots_;
};

/// Moves values between rows and the records of one open table, whose own header decides where
/// each column lies and how wide it is.
class RowCodec {
public:
    /// With `only`, the other members are left alone and their columns need not exist.
    RowCodec(const RowLayout& layout, const Table& table, const QStringList& only = {});

    /// Throws Error, naming the row, for a number that the row's member cannot hold: another
    /// program's column may be wider than ours.
    void read(const Table::Cursor& cursor, void* row);
    /// With `before`, only the members that differ from it are written. Tells whether any was.
    bool write(const void* row, char* record, const void* before = nullptr) const;
    /// Adds the row's record, made from `blank`, to `records`.
    void append(const void* row, const QByteArray& blank, QByteArray& records) const;

private:
    struct Binding {
        const Field* field;
        RowLayout::Kind kind;
        std::ptrdiff_t offset;
    };

    QString readShared(const Field& field, const char* record);
    static Value valueOf(const Binding& binding, const void* row);
    static bool isSame(const Binding& binding, const void* row, const void* other);

    std::vector<Binding> bindings_;
    /// Localities and levy names fill most rows; sharing them spares most allocations of a load.
    std::array<QString, 256> recentTexts_;
};

} // namespace zumiro::dbase
