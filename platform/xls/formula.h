#pragma once

#include "platform/xls/area.h"
#include "platform/xls/bytes.h"

#include <optional>
#include <variant>
#include <vector>

namespace zumiro::xls {

/// The tokens that we look at. One from Func on stands for its three operand classes.
enum class Token : u8 {
    Elsewhere = 0x01,
    Table,
    Add,
    Subtract,
    Multiply,
    Divide,
    Less = 0x09,
    LessOrEqual,
    Equal,
    GreaterOrEqual,
    Greater,
    NotEqual,
    Plus = 0x12,
    Minus,
    Parentheses = 0x15,
    String = 0x17,
    Attribute = 0x19,
    Integer = 0x1E,
    Number,
    Func = 0x21,
    FuncVar,
    Ref = 0x24,
    Area,
    RefError = 0x2A,
    RefOffset = 0x2C,
    AreaOffset,
    Ref3d = 0x3A,
    Area3d,
    Ref3dError,
    Area3dError,
};
/// Added to a token to make it give a value, not a reference.
constexpr u8 valueClass = 0x20;
/// In the column field of a reference.
constexpr u16 relativeColumnBit = 0x4000, relativeRowBit = 0x8000;

enum class Function : u16 { If = 1, Sum = 4, Int = 25, Round = 27 };
enum class CellError : u8 { DivisionByZero = 0x07, Value = 0x0F, Reference = 0x17, Number = 0x24 };
using Result = std::variant<std::monostate, double, QString, bool, CellError>;
/// A stored result that ends with this mark is no number, and begins with its kind.
constexpr u16 notANumberMark = 0xFFFF;
enum class ResultKind : u8 { Text, Boolean, Error, EmptyText };

struct Reference {
    /// Which edges move when the formula is copied.
    struct Relative {
        bool first = false;
        bool last = false;
    };

    Area area;
    Relative relativeRows;
    Relative relativeColumns;
    /// Where its token stands in the code.
    u16 offset = 0;
    /// The entry of the workbook's links that names the sheet; none for the formula's own.
    std::optional<u16> link;
    bool isRange = false;
    bool deleted = false;
};

/// Tokens in reverse Polish order. The references are kept apart from them, so that they can move
/// cheaply, and beyond the last row that a file can hold.
struct Formula {
    /// The tokens, then the constants of their arrays.
    QByteArray code;
    u16 tokensSize = 0;
    std::vector<Reference> references;

    Result result;
    /// False when the result is only what the file said, because we cannot compute it.
    bool computed = false;
    /// The calculation that last visited it.
    u32 calculation = 0;

    /// A formula shared by many cells has its references as offsets from the given one.
    static Formula decode(QByteArrayView code, u16 tokensSize, std::optional<Position> sharedAt = {});
    /// Numbers, "texts", A1 references and ranges, + - * /, comparisons, SUM, IF, INT and ROUND.
    static Formula parse(const QString& text);
    QByteArray encode() const;
    void appendEncoded(QByteArray& out) const;

    /// The first cell of the shared formula, array or table to which this one only points.
    std::optional<Position> anchor() const;
};

Token tokenOf(u8 byte);
/// The size of the token that begins these bytes; none for one that we do not know.
std::optional<qsizetype> tokenSize(QByteArrayView tokens);

} // namespace zumiro::xls
