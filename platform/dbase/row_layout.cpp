/*
 * Maps the members of a row struct to the columns of a table and copies values between the two. A
 * RowLayout records each member's kind and its distance from the start of a sample row, so one
 * layout serves every row of that type. A RowCodec joins those offsets to the fields of one open
 * table, and read(), write() and append() go through the resulting bindings. The bindings point
 * into the table's own fields, so the table must outlive the codec.
 */
#include "platform/dbase/row_layout.h"

#include "platform/base/error.h"

#include <algorithm>
#include <limits>

namespace zumiro::dbase {
namespace {

// The cast is unchecked, so T must be the type that the kind recorded with this offset stands for.
template <class T>
T& memberAt(void* row, std::ptrdiff_t offset)
{
    return *reinterpret_cast<T*>(static_cast<char*>(row) + offset);
}

template <class T>
const T& memberAt(const void* row, std::ptrdiff_t offset)
{
    return *reinterpret_cast<const T*>(static_cast<const char*>(row) + offset);
}

/// For names this short, much quicker than the comparison of QString.
bool isSameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
}

bool isAsciiOf(const QString& text, std::string_view bytes)
{
    // The comparison below walks the text by a bare pointer, so the lengths must agree first.
    if (text.size() != std::ssize(bytes))
        return false;
    const QChar* character = text.constData();
    // A byte above 127 widens to a value that no code page decodes to.
    return std::ranges::all_of(bytes,
                               [&](signed char byte) { return character++->unicode() == char16_t(byte); });
}

/// A number too large for an int would wrap round into another that looks right.
int readInt(const Field& field, const Table::Cursor& cursor)
{
    const std::int64_t whole = field.readNumber(cursor.record()).whole();
    // The bounds are compared in 64 bits: 3000000000 is above 2147483647 and throws, where a plain
    // cast would give -1294967296.
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min())
        throw Error(
            QString("Valoarea %1 din coloana %2 a tabelei %3, randul %4, este prea %5 pentru program!")
                .arg(whole)
                .arg(field.name, field.table)
                .arg(cursor.number() + 1)
                .arg(whole > 0 ? "mare" : "mica"));
    return int(whole);
}

} // namespace

RowLayout::RowLayout(QString table, const Columns& columns, const void* sample) : table_(std::move(table))
{
    for (const auto& [field, member] : columns) {
        const char* address = std::visit([](auto* to) { return reinterpret_cast<const char*>(to); }, member);
        // index() is the position of the pointer type in Column::Member and is cast straight to
        // Kind: int* has index 3, which is Kind::Int. A type added to one list needs the same
        // place in the other.
        slots_.push_back({field, Kind(member.index()), address - static_cast<const char*>(sample)});
    }
}

void RowLayout::requireColumnsOf(const Table& table) const
{
    // The words serve twice: compared, they tell whether two fields hold the same kind of value,
    // and in the message they name the kind expected. Widths and decimals are not compared.
    const auto kindOf = [](const Field& field) {
        if (field.isNumber())
            return "numerica";
        if (field.isDate())
            return "de tip data";
        return field.type == 'C' ? "de tip text" : "";
    };
    for (const Slot& slot : slots_) {
        const Field& stored = table.field(slot.field.name);
        if (qstrcmp(kindOf(stored), kindOf(slot.field)) != 0)
            throw Error(QString("Coloana %1 a tabelei %2 nu este %3!")
                            .arg(slot.field.name, table_, kindOf(slot.field)));
    }
}

std::vector<Field> RowLayout::fields() const
{
    std::vector<Field> fields;
    for (const Slot& slot : slots_)
        fields.push_back(slot.field);
    return fields;
}

RowCodec::RowCodec(const RowLayout& layout, const Table& table, const QStringList& only)
{
    const std::vector<Field>& stored = table.fields();
    bindings_.reserve(layout.slots_.size());
    for (std::size_t i = 0; i < layout.slots_.size(); ++i) {
        const auto& [field, kind, offset] = layout.slots_[i];
        if (!only.isEmpty() && !only.contains(field.name))
            continue;
        // If the table keeps the layout's order, the field at the same position is the right one
        // and no search is needed. Otherwise field() searches without regard to case and throws if
        // the column is missing.
        const bool inPlace = i < stored.size() && isSameName(stored[i].name, field.name);
        bindings_.push_back({inPlace ? &stored[i] : &table.field(field.name), kind, offset});
    }
    // A name in `only` that the layout lacks, or spells in another case, binds nothing: three
    // names with two bindings throw. That is a mistake in the calling code, hence logic_error and
    // not Error.
    if (!only.isEmpty() && qsizetype(bindings_.size()) != only.size())
        throw std::logic_error("not all columns of the row: " + only.join(' ').toStdString());
}

// Each slot of recentTexts_ holds the last text that hashed to it. A collision costs a fresh
// decoding, not a wrong result, because the whole text is compared before it is reused. Text with
// a byte above 127 matches no slot and is decoded each time.
QString RowCodec::readShared(const Field& field, const char* record)
{
    if (field.type != 'C')
        return field.readText(record);
    const std::string_view bytes = field.bytes(record);
    if (bytes.empty())
        return {};
    // For AB this is 2 * 37 + 65 * 5 + 66 * 11 + 66 = 1191, which is slot 167 of 256. An empty
    // text has no first byte, so it must have returned before this.
    const std::size_t hash = bytes.size() * 37 + uchar(bytes.front()) * 5 +
                             uchar(bytes[bytes.size() * 2 / 3]) * 11 + uchar(bytes.back());
    QString& recent = recentTexts_[hash % recentTexts_.size()];
    if (!isAsciiOf(recent, bytes))
        recent = field.codePage->decode(bytes);
    return recent;
}

// Members without a binding keep their values. If readInt() throws, the members bound before it
// have already been set.
void RowCodec::read(const Table::Cursor& cursor, void* row)
{
    using enum RowLayout::Kind;
    const char* record = cursor.record();
    for (const auto& [field, kind, offset] : bindings_) {
        switch (kind) {
        case Text: memberAt<QString>(row, offset) = readShared(*field, record); break;
        case Number: memberAt<Fixed>(row, offset) = field->readNumber(record); break;
        case Int64: memberAt<std::int64_t>(row, offset) = field->readNumber(record).whole(); break;
        case Int: memberAt<int>(row, offset) = readInt(*field, cursor); break;
        case Date: memberAt<QDate>(row, offset) = field->readDate(record); break;
        }
    }
}

Value RowCodec::valueOf(const Binding& binding, const void* row)
{
    using enum RowLayout::Kind;
    switch (binding.kind) {
    case Text: return memberAt<QString>(row, binding.offset);
    case Number: return memberAt<Fixed>(row, binding.offset);
    case Int64: return Fixed(memberAt<std::int64_t>(row, binding.offset));
    case Int: return Fixed(memberAt<int>(row, binding.offset));
    case Date: return memberAt<QDate>(row, binding.offset);
    }
    return {};
}

bool RowCodec::isSame(const Binding& binding, const void* row, const void* other)
{
    using enum RowLayout::Kind;
    // The null pointers passed below just carry the type T; nothing reads through them.
    const auto same = [&]<class T>(const T*) {
        return memberAt<T>(row, binding.offset) == memberAt<T>(other, binding.offset);
    };
    switch (binding.kind) {
    case Text: return same(static_cast<const QString*>(nullptr));
    case Number: return same(static_cast<const Fixed*>(nullptr));
    case Int64: return same(static_cast<const std::int64_t*>(nullptr));
    case Int: return same(static_cast<const int*>(nullptr));
    case Date: return same(static_cast<const QDate*>(nullptr));
    }
    return false;
}

bool RowCodec::write(const void* row, char* record, const void* before) const
{
    using enum RowLayout::Kind;
    bool written = false;
    for (const Binding& binding : bindings_) {
        // An equal member is skipped, so its bytes in the record stay exactly as they were
        // formatted.
        if (before && isSame(binding, row, before))
            continue;
        const Field& field = *binding.field;
        switch (binding.kind) {
        case Text: field.writeText(record, memberAt<QString>(row, binding.offset)); break;
        case Number: field.writeNumber(record, memberAt<Fixed>(row, binding.offset)); break;
        case Int64: field.writeNumber(record, Fixed(memberAt<std::int64_t>(row, binding.offset))); break;
        case Int: field.writeNumber(record, Fixed(memberAt<int>(row, binding.offset))); break;
        case Date: field.write(record, valueOf(binding, row)); break;
        }
        written = true;
    }
    return written;
}

void RowCodec::append(const void* row, const QByteArray& blank, QByteArray& records) const
{
    // The start is kept as a position, since growing the array may move it and leave an earlier
    // pointer dangling.
    const qsizetype at = records.size();
    records.append(blank);
    // Columns that the codec does not bind keep what `blank` holds for them.
    write(row, records.data() + at);
}

} // namespace zumiro::dbase
