/*
 * Turns the text of a formula into tokens by recursive descent. The methods read at one shared
 * position, move past what they took and append to one code buffer, operands before their
 * operator, which gives reverse Polish order. Areas are collected beside the code in the order of
 * their tokens, and once the whole text is read they replace the placeholders that decoding finds
 * there. Text that does not fit ends in an Error.
 */
#include "platform/base/error.h"
#include "platform/xls/formula.h"

#include <QRegularExpression>

#include <span>

namespace zumiro::xls {
namespace {

struct Operator {
    QStringView sign;
    Token token;
};

// The first sign that fits is taken, so "<=" and "<>" have to stand before "<".
constexpr Operator comparisons[] = {{u"<=", Token::LessOrEqual}, {u">=", Token::GreaterOrEqual},
                                    {u"<>", Token::NotEqual},    {u"<", Token::Less},
                                    {u">", Token::Greater},      {u"=", Token::Equal}};
constexpr Operator sums[] = {{u"+", Token::Add}, {u"-", Token::Subtract}};
constexpr Operator products[] = {{u"*", Token::Multiply}, {u"/", Token::Divide}};
/// From the loosest to the tightest.
constexpr std::span<const Operator> precedence[] = {comparisons, sums, products};

// The opening includes the bracket, so a name alone is not taken for a call.
struct Signature {
    QStringView opening;
    Function function;
    Span arguments;
};

constexpr Signature signatures[] = {{u"SUM(", Function::Sum, {1, 30}},
                                    {u"IF(", Function::If, {2, 3}},
                                    {u"INT(", Function::Int, {1, 1}},
                                    {u"ROUND(", Function::Round, {2, 2}}};

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    Formula parse()
    {
        expression(0);
        skipBlanks();
        require(at_ == text_.size());
        // Each token that decoding lists as a reference came with one area, in the same order, so
        // both lists run in step.
        Formula formula = Formula::decode(code_, code_.size());
        for (std::size_t i = 0; i < areas_.size(); ++i)
            formula.references[i].area = areas_[i];
        return formula;
    }

private:
    void require(bool condition) const
    {
        if (!condition)
            throw Error("Formula gresita: " + text_ + "!");
    }

    void skipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // Blanks before the sign are passed over even when the sign is not there.
    bool accept(QStringView sign)
    {
        skipBlanks();
        const bool found = QStringView(text_).sliced(at_).startsWith(sign);
        at_ += found ? sign.size() : 0;
        return found;
    }

    // Matches right at the current position, not further on; a failed match has length 0 and moves
    // nothing. Blanks are not skipped here: operand gets past them by trying signs first.
    QRegularExpressionMatch accept(const QRegularExpression& pattern)
    {
        auto match = pattern.match(text_, at_, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
        at_ += match.capturedLength();
        return match;
    }

    // Operands are read one level tighter, and the operator follows the second: "1+2*3" becomes 1
    // 2 3 * +. Looping on the same level groups from the left, so "7-2-1" becomes 7 2 - 1 -, which
    // is 4.
    void expression(std::size_t level)
    {
        if (level == std::size(precedence))
            return operand();
        expression(level + 1);
        while (true) {
            const auto found =
                std::ranges::find_if(precedence[level], [&](const Operator& op) { return accept(op.sign); });
            if (found == precedence[level].end())
                return;
            expression(level + 1);
            put(code_, u8(found->token));
        }
    }

    void operand()
    {
        static const QRegularExpression number(R"(\d+(\.\d+)?)");
        // The length is stored in one byte, hence at most 255 characters. A longer text does not
        // match, falls through to reference and throws.
        static const QRegularExpression string(R"re("([^"]{0,255})")re");
        for (const Signature& signature : signatures) {
            if (accept(signature.opening))
                return call(signature);
        }
        // The sign takes just the next operand, so it binds tighter than the other operators:
        // "-2*3" negates 2, then multiplies.
        if (accept(u"-")) {
            operand();
            put(code_, u8(Token::Minus));
        } else if (accept(u"(")) {
            expression(0);
            require(accept(u")"));
            put(code_, u8(Token::Parentheses));
        } else if (const auto digits = accept(number); digits.hasMatch()) {
            put(code_, u8(Token::Number), digits.captured().toDouble());
        } else if (const auto quoted = accept(string); quoted.hasMatch()) {
            code_ += pack(u8(Token::String)) + packText<u8>(quoted.captured(1));
        } else {
            reference();
        }
    }

    void call(const Signature& signature)
    {
        int count = 0;
        do {
            const qsizetype start = code_.size();
            expression(0);
            // As a reference, a lone cell that holds text is passed over by the sum.
            if (signature.function == Function::Sum && tokenOf(code_[start]) == Token::Ref &&
                code_.size() == start + 5)
                code_[start] = char(Token::Ref);
            ++count;
        } while (accept(u","));
        require(accept(u")") && signature.arguments.contains(count));
        // A span of size 1 means a fixed number of arguments, as for INT and also for the two of
        // ROUND, and such a token stores no count. SUM and IF vary, so theirs does.
        if (signature.arguments.size() == 1)
            put(code_, u8(u8(Token::Func) + valueClass), u16(signature.function));
        else
            put(code_, u8(u8(Token::FuncVar) + valueClass), u8(count), u16(signature.function));
    }

    /// The token holds only which edges are relative; the area is set apart, as it may not fit there.
    void reference()
    {
        const auto [first, firstFlags] = corner();
        if (accept(u":")) {
            const auto [last, lastFlags] = corner();
            put(code_, u8(Token::Area), u32(0), firstFlags, lastFlags);
            areas_.push_back({{first.row, last.row}, {first.column, last.column}});
        } else {
            // A lone cell is put as a value, which call turns back into a reference where SUM
            // needs it.
            put(code_, u8(u8(Token::Ref) + valueClass), u16(0), firstFlags);
            areas_.push_back({{first.row, first.row}, {first.column, first.column}});
        }
    }

    std::pair<Position, u16> corner()
    {
        static const QRegularExpression cell(R"((\$?)([A-Z]{1,2})(\$?)([1-9]\d{0,7}))");
        const auto match = accept(cell);
        int column = 0;
        // Letters count in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28.
        for (const QChar letter : match.capturedView(2))
            column = column * 26 + letter.unicode() - 'A' + 1;
        // Without a match the column is 0 and would pass the limit, so the match is tested too.
        // Eight digits at most keep the row within an int, though it may lie beyond the last row
        // of a file.
        require(match.hasMatch() && column <= maxColumns);
        // A dollar sign fixes its edge, so the bit is set where there is none.
        return {{match.capturedView(4).toInt(), column},
                u16((match.capturedLength(1) ? 0 : relativeColumnBit) |
                    (match.capturedLength(3) ? 0 : relativeRowBit))};
    }

    QString text_;
    qsizetype at_ = 0;
    QByteArray code_;
    std::vector<Area> areas_;
};

} // namespace

Formula Formula::parse(const QString& text)
{
    return Parser(text).parse();
}

} // namespace zumiro::xls
