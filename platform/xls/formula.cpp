/*
 * Takes the references out of a formula's token code as absolute areas and writes them back into
 * it. Decoding walks the tokens by their sizes and notes where each reference stands. From then on
 * the list is what counts: the code keeps its old bytes, and encoding lays the references over a
 * copy of them. A reference token keeps its size on the way back, so the noted offsets stay valid.
 */
#include "platform/xls/formula.h"

#include <algorithm>

namespace zumiro::xls {
namespace {

struct Corner {
    Position position;
    bool relativeRow;
    bool relativeColumn;
};

// Row and column come counted from 0 and leave counted from 1. With an origin, a relative part is
// an offset from it, and negative offsets rely on wrapping, at 16 bits for rows and 8 for columns:
// row field 0xFFFE seen from row 5 gives 0xFFFE + 4 = 2, which is row 3.
Corner decodeCorner(u16 row, u16 column, std::optional<Position> origin)
{
    // Both flags are read before the additions below, since a carry could change the high bits
    // that hold them.
    const bool relativeRow = column & relativeRowBit;
    const bool relativeColumn = column & relativeColumnBit;
    if (origin) {
        row += relativeRow ? origin->row - 1 : 0;
        column += relativeColumn ? origin->column - 1 : 0;
    }
    return {{row + 1, u8(column) + 1}, relativeRow, relativeColumn};
}

std::optional<Reference> decodeReference(QByteArrayView bytes, std::optional<Position> sharedAt)
{
    ByteReader reader(bytes);
    Reference reference;
    const Token token = tokenOf(reader.read<u8>());
    // Plain tokens hold absolute positions even in a shared formula, so the origin is dropped;
    // linked ones keep it. Offset tokens mean nothing without an origin and are then not listed.
    if (token == Token::Ref || token == Token::Area)
        sharedAt.reset();
    else if (token == Token::Ref3d || token == Token::Area3d)
        reference.link = reader.read<u16>();
    else if (!sharedAt || (token != Token::RefOffset && token != Token::AreaOffset))
        return {};

    reference.isRange = reader.left() == 8;
    const u16 firstRow = reader.read<u16>();
    const u16 lastRow = reference.isRange ? reader.read<u16>() : firstRow;
    const u16 firstColumn = reader.read<u16>();
    const u16 lastColumn = reference.isRange ? reader.read<u16>() : firstColumn;
    const Corner first = decodeCorner(firstRow, firstColumn, sharedAt);
    const Corner last = decodeCorner(lastRow, lastColumn, sharedAt);
    reference.area = {{first.position.row, last.position.row}, {first.position.column, last.position.column}};
    // A range over all rows is held as endless; encodeReference cuts it back to maxRows.
    if (reference.area.rows.size() == maxRows)
        reference.area.rows.last = endlessRow;
    reference.relativeRows = {first.relativeRow, last.relativeRow};
    reference.relativeColumns = {first.relativeColumn, last.relativeColumn};
    return reference;
}

/// Writes the whole token over the old one, always of the size that it had, since jumps in the code
/// count bytes.
void encodeReference(const Reference& reference, u8 operandClass, char* at)
{
    const auto write = [&](auto... fields) { ((qToLittleEndian(fields, at), at += sizeof(fields)), ...); };
    const auto start = [&](Token own, Token linked) {
        if (reference.link)
            write(u8(u8(linked) + operandClass), *reference.link);
        else
            write(u8(u8(own) + operandClass));
    };
    if (reference.deleted) {
        // The sum over a list without rows is 0, not an error.
        if (reference.isRange && !reference.link)
            return write(u8(Token::Number), 0.0);
        // A linked range has 11 bytes to fill: token, link and eight zeros. The number above fills
        // the 9 of an unlinked one.
        if (reference.isRange) {
            start({}, Token::Area3dError);
            return write(quint64(0));
        }
        start(Token::RefError, Token::Ref3dError);
        return write(u32(0));
    }
    const auto row = [](int number) { return u16(std::min(number, maxRows) - 1); };
    const auto column = [](int number, bool relativeRow, bool relativeColumn) {
        return u16((std::min(number, maxColumns) - 1) | relativeRow * relativeRowBit |
                   relativeColumn * relativeColumnBit);
    };
    const auto& [rows, columns] = reference.area;
    const u16 firstColumn =
        column(columns.first, reference.relativeRows.first, reference.relativeColumns.first);
    const u16 lastColumn = column(columns.last, reference.relativeRows.last, reference.relativeColumns.last);
    // Offset tokens leave as plain ones, since decoding has made their positions absolute.
    if (reference.isRange) {
        start(Token::Area, Token::Area3d);
        write(row(rows.first), row(rows.last), firstColumn, lastColumn);
    } else {
        start(Token::Ref, Token::Ref3d);
        write(row(rows.first), firstColumn);
    }
}

} // namespace

// Takes off the operand class: 0x24, 0x44 and 0x64 all give 0x24. Bytes below 0x20 have no class.
Token tokenOf(u8 byte)
{
    return Token(byte < 0x20 ? byte : (byte & 0x1F) | 0x20);
}

std::optional<qsizetype> tokenSize(QByteArrayView tokens)
{
    // By token; 0 where there is none.
    static constexpr u8 sizes[64] = {0, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  1, 1,  1, 1, 1, 1,
                                     1, 3, 0, 4, 0, 0, 2, 2, 3, 9, 8, 3, 4, 5, 5, 9,  7, 7,  7, 3, 5, 9,
                                     5, 9, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 11, 7, 11, 0, 0};
    constexpr u8 jumpTable = 0x04;
    const Token token = tokenOf(tokens[0]);
    qsizetype size = sizes[u8(token)];
    // Once the fixed part is known to be there, the bytes read below exist too. At least one byte
    // has to be passed in.
    if (size == 0 || size > tokens.size())
        return {};
    // The second byte counts characters, and bit 0 of the third makes them two bytes wide: 5 wide
    // ones take 3 + 10 = 13 bytes.
    if (token == Token::String)
        size += u8(tokens[1]) * (tokens[2] & 1 ? 2 : 1);
    else if (token == Token::Attribute && tokens[1] & jumpTable)
        size += 2 * (fieldAt<u16>(tokens, 2) + 1);
    return size <= tokens.size() ? std::optional(size) : std::nullopt;
}

Formula Formula::decode(QByteArrayView code, u16 tokensSize, std::optional<Position> sharedAt)
{
    Formula formula{code.toByteArray(), tokensSize};
    const QByteArrayView tokens = ByteReader(code).take(tokensSize);
    for (qsizetype offset = 0; offset < tokens.size();) {
        // Without a size the next token cannot be found, so the walk ends. The bytes beyond stay
        // in the code and are encoded as they were.
        const auto size = tokenSize(tokens.sliced(offset));
        if (!size)
            break;
        if (auto reference = decodeReference(tokens.sliced(offset, *size), sharedAt)) {
            reference->offset = offset;
            formula.references.push_back(*reference);
        }
        offset += *size;
    }
    return formula;
}

QByteArray Formula::encode() const
{
    QByteArray encoded;
    appendEncoded(encoded);
    return encoded;
}

void Formula::appendEncoded(QByteArray& out) const
{
    const qsizetype start = out.size();
    out += code;
    for (const Reference& reference : references) {
        // The class is what tokenOf takes off the stored byte, as in 0x44 - 0x24 = 0x20, and goes
        // back onto the reference token.
        const u8 byte = code[reference.offset];
        encodeReference(reference, byte - u8(tokenOf(byte)), out.data() + start + reference.offset);
    }
}

std::optional<Position> Formula::anchor() const
{
    if (tokensSize != 5 || (Token(code[0]) != Token::Elsewhere && Token(code[0]) != Token::Table))
        return {};
    return Position{fieldAt<u16>(code, 1) + 1, fieldAt<u16>(code, 3) + 1};
}

} // namespace zumiro::xls
