/*
 * Computes formulas by running their tokens, operands before operators, on a stack. When a formula
 * reads a cell that holds another formula, valueOf() calls update() for that one first, so
 * dependencies are computed by recursion, whatever the order in which formulas are visited. A
 * calculation number stored in each formula keeps it from being computed twice and stops circles.
 * What cannot be computed throws Unsupported; update() turns that into a cleared `computed` flag,
 * and the formulas that read such a cell fail in the same way.
 */
#include "platform/xls/calculator.h"

#include <cmath>
#include <map>
#include <span>
#include <tuple>

namespace zumiro::xls {
namespace {

/// Ends the evaluation of a formula that we cannot compute.
struct Unsupported {};

/// A value, or the cells that a reference names.
struct Operand {
    // Counts only while `sheet` is null; otherwise the operand is the area on that sheet, read
    // when its value is needed.
    Result value;
    SheetContent* sheet = nullptr;
    Area area;
};

using NumberOrError = std::variant<double, CellError>;

// Text counts as a number only if all of it is one: "12.5" gives 12.5, while "12,5" and an empty
// text give CellError::Value. True is 1; false and a blank are 0.
NumberOrError toNumber(const Result& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        bool valid = false;
        const double number = text->toDouble(&valid);
        return valid ? NumberOrError(number) : CellError::Value;
    }
    if (const auto* error = std::get_if<CellError>(&value))
        return *error;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return value == Result(true) ? 1.0 : 0.0;
}

template <class Operation>
Result withNumbers(const Result& left, const Result& right, Operation operation)
{
    const NumberOrError a = toNumber(left), b = toNumber(right);
    // The left operand is looked at first, so its error wins when both have one, and the operation
    // itself gets only numbers.
    for (const NumberOrError& operand : {a, b}) {
        if (const auto* error = std::get_if<CellError>(&operand))
            return *error;
    }
    return operation(std::get<double>(a), std::get<double>(b));
}

/// Spreadsheets take a number that only binary rounding keeps below a whole one for that whole one.
double wholeBelow(double number)
{
    const double nearest = std::round(number);
    // The tolerance grows with the number: 2.9999999999999996 gives 3, while 2.9 gives 2. A
    // negative number goes down, -2.5 to -3.
    return std::abs(number - nearest) <= std::abs(number) * 1e-14 ? nearest : std::floor(number);
}

Result rounded(double number, double decimals)
{
    const double unit = std::pow(10, std::trunc(decimals));
    return std::copysign(wholeBelow(std::abs(number) * unit + 0.5), number) / unit;
}

Result applyToNumbers(Token token, double a, double b)
{
    switch (token) {
    case Token::Add: return a + b;
    case Token::Subtract: return a - b;
    case Token::Multiply: return a * b;
    // Caught here so that the cell shows a division by zero, not the general number error that
    // evaluate() gives for an infinity.
    case Token::Divide: return b == 0 ? Result(CellError::DivisionByZero) : a / b;
    case Token::Less: return a < b;
    case Token::LessOrEqual: return a <= b;
    case Token::Equal: return a == b;
    case Token::GreaterOrEqual: return a >= b;
    case Token::Greater: return a > b;
    case Token::NotEqual: return a != b;
    default: throw Unsupported();
    }
}

Result applyOperator(Token token, const Result& left, const Result& right)
{
    const auto* leftText = std::get_if<QString>(&left);
    const auto* rightText = std::get_if<QString>(&right);
    const bool failed = std::holds_alternative<CellError>(left) || std::holds_alternative<CellError>(right);
    // Arithmetic turns text into numbers, but a comparison does not: "12" + 3 is 15, while "12" <
    // 3 is false because text comes after numbers. Errors take this way too, since withNumbers()
    // passes them on.
    if (token < Token::Less || failed || (!leftText && !rightText))
        return withNumbers(left, right, [&](double a, double b) { return applyToNumbers(token, a, b); });
    // In a comparison a blank is an empty text, and every text comes after every number.
    if (std::holds_alternative<double>(left) || std::holds_alternative<double>(right))
        return applyToNumbers(token, leftText != nullptr, rightText != nullptr);
    const int order = QString::compare(leftText ? *leftText : QString(), rightText ? *rightText : QString(),
                                       Qt::CaseInsensitive);
    // The sign of the order against 0 answers every comparison: "Ana" and "ANA" give 0, so Equal
    // is true and Less is false.
    return applyToNumbers(token, order, 0);
}

// Serves one calculation. The column totals it gathers are kept without any check for changes, so
// cells that hold plain values must not change while it lives.
class Calculator {
public:
    // Taking a new number makes the marks left by earlier calculations stale, so formulas need no
    // reset beforehand.
    explicit Calculator(BookContent& book) : book_(book), calculation_(++book.calculations) {}

    void update(SheetContent& sheet, Formula& formula)
    {
        // Marked before it is computed, so that a circle ends here.
        if (std::exchange(formula.calculation, calculation_) == calculation_)
            return;
        // Must be cleared before evaluating. With A1 = B1 and B1 = A1, updating A1 reaches B1,
        // which asks for A1 again; that call returns at once, the flag is still false, and both
        // formulas end up not computed.
        formula.computed = false;
        // Nested formulas share one stack; what lies below this mark belongs to the formulas still
        // waiting.
        const std::size_t base = stack_.size();
        ++depth_;
        try {
            formula.result = evaluate(sheet, formula, base);
            formula.computed = true;
        } catch (const Unsupported&) {
            // Drops the operands that the abandoned formula left, so that the waiting one finds
            // its own on top.
            stack_.resize(base);
        }
        --depth_;
    }

private:
    // Bounds the recursion through formulas that read each other, which could otherwise exhaust
    // the call stack. Formulas already computed add no depth, as update() returns before counting
    // them.
    static constexpr int deepest = 200;

    /// Shorter runs are summed as they stand.
    static constexpr int longRun = 64;

    struct ColumnTotal {
        long double total = 0;
        /// Whether no formula or error stands in the column.
        bool plain = true;
    };
    struct RunTotals {
        // Requests counted until the second one, which fills `columns`; until then that stays
        // empty.
        int asked = 0;
        std::vector<ColumnTotal> columns;
    };

    Result evaluate(SheetContent& sheet, const Formula& formula, std::size_t base)
    {
        // Advances along with the tokens, so the references must be in the order of their offsets.
        auto reference = formula.references.begin();
        for (qsizetype offset = 0; offset < formula.tokensSize;) {
            const QByteArrayView rest = QByteArrayView(formula.code).first(formula.tokensSize).sliced(offset);
            const auto size = tokenSize(rest);
            // Without a token's size the next one cannot be found, so the whole formula is given
            // up.
            if (!size || depth_ > deepest)
                throw Unsupported();
            // A token that has a reference is not decoded from its bytes; the reference supplies
            // the operand.
            if (reference != formula.references.end() && reference->offset == offset)
                stack_.push_back(operandOf(*reference++, sheet));
            else
                execute(rest.first(*size), base);
            offset += *size;
        }
        const Result result = valueOf(pop(base));
        // An overflow such as 1e308 * 10 becomes an error value instead of an infinity in the
        // cell.
        if (const auto* number = std::get_if<double>(&result); number && !std::isfinite(*number))
            return CellError::Number;
        // A formula that only names an empty cell shows 0, not a blank.
        return result == Result() ? 0.0 : result;
    }

    Operand operandOf(const Reference& reference, SheetContent& own) const
    {
        // A deleted range without a link counts as 0, so a sum over it still works; a deleted
        // single cell, or anything deleted behind a link, is an error.
        if (reference.deleted)
            return {reference.isRange && !reference.link ? Result(0.0) : CellError::Reference};
        SheetContent* sheet = book_.target(reference, &own);
        if (!sheet)
            throw Unsupported();
        return {.sheet = sheet, .area = reference.area};
    }

    Operand pop(std::size_t base)
    {
        // Stops a malformed formula from taking operands of the formula that waits for it.
        if (stack_.size() <= base)
            throw Unsupported();
        Operand top = std::move(stack_.back());
        stack_.pop_back();
        return top;
    }

    void execute(QByteArrayView bytes, std::size_t base)
    {
        constexpr u8 sumAttribute = 0x10;
        ByteReader reader(bytes);
        Result result;
        switch (const Token token = tokenOf(reader.read<u8>())) {
        // Neither changes the value, so the operand stays on the stack as it is, a reference
        // included.
        case Token::Plus:
        case Token::Parentheses: return;
        case Token::Integer: result = double(reader.read<u16>()); break;
        case Token::Number: result = reader.read<double>(); break;
        case Token::String: result = reader.text(reader.read<u8>()); break;
        // Computed as 0 - x, so that text and errors are treated as in any subtraction.
        case Token::Minus: result = applyOperator(Token::Subtract, 0.0, valueOf(pop(base))); break;
        case Token::Attribute:
            // The other attributes are blanks, and jumps that only save time.
            if (!(reader.read<u8>() & sumAttribute))
                return;
            result = call(Function::Sum, 1, base);
            break;
        case Token::Func: {
            const auto function = Function(reader.read<u16>());
            // This token carries no argument count, so it is supplied here: 2 for Round, 1
            // otherwise. FuncVar stores its count before the function.
            result = call(function, function == Function::Round ? 2 : 1, base);
            break;
        }
        case Token::FuncVar: {
            const u8 count = reader.read<u8>();
            result = call(Function(reader.read<u16>()), count, base);
            break;
        }
        default:
            if (token < Token::Add || token > Token::NotEqual)
                throw Unsupported();
            // The right operand was pushed last and comes off first: 7, 2, Subtract must give 5,
            // not -5.
            const Result right = valueOf(pop(base));
            result = applyOperator(token, valueOf(pop(base)), right);
        }
        stack_.push_back({std::move(result)});
    }

    Result call(Function function, int count, std::size_t base)
    {
        std::vector<Operand> arguments(count);
        // The last argument is on top of the stack, so the list is filled from its end.
        for (int i = count; i-- > 0;)
            arguments[i] = pop(base);
        // An argument left out reads as false, which is what If gives when its test fails and
        // there is no third argument.
        const auto argument = [&](int i) { return i < count ? valueOf(arguments[i]) : Result(false); };
        switch (function) {
        case Function::Sum: return sum(arguments);
        case Function::If:
            // Only the chosen argument is read, so a cell named by the other one is not followed
            // and cannot spoil the result. An error in the test is returned as it is.
            return withNumbers(argument(0), {},
                               [&](double test, double) { return argument(test != 0 ? 1 : 2); });
        case Function::Int:
            return withNumbers(argument(0), {},
                               [](double number, double) { return Result(wholeBelow(number)); });
        case Function::Round: return withNumbers(argument(0), argument(1), rounded);
        default: throw Unsupported();
        }
    }

    Result sum(std::span<const Operand> arguments)
    {
        Result total = 0.0;
        // A value given directly is converted, so the text "5" adds 5 and other text is an error,
        // whereas text in cells is passed over. Once the total is an error, it stays that error.
        for (const Operand& argument : arguments)
            total = applyOperator(Token::Add, total,
                                  argument.sheet ? sum(*argument.sheet, argument.area) : argument.value);
        return total;
    }

    Result sum(SheetContent& sheet, const Area& area)
    {
        // A whole column reaches far past the rows held in memory, so the run is cut to those that
        // exist.
        const Span rows{area.rows.first, std::min<int>(area.rows.last, sheet.rows.size())};
        // The column must lie within 1 to maxColumns because it indexes the shared totals.
        if (area.columns.size() == 1 && area.columns.first >= 1 && area.columns.first <= maxColumns &&
            rows.size() >= longRun) {
            const std::vector<ColumnTotal>* totals = columnTotals(sheet, rows);
            // A column with a formula or an error cannot use the shared total and is read cell by
            // cell below.
            if (const ColumnTotal* column = totals ? &(*totals)[area.columns.first - 1] : nullptr;
                column && column->plain)
                return double(column->total);
        }
        // The extra digits keep the bani of a long list exact.
        long double total = 0;
        for (int number = rows.first; number <= rows.last; ++number) {
            RowContent& row = sheet.rows[number - 1];
            for (auto cell = row.from(area.columns.first);
                 cell != row.cells.end() && cell->column() <= area.columns.last; ++cell) {
                if (const auto amount = plainNumber(sheet, *cell)) {
                    total += *amount;
                    continue;
                }
                if (isPlain(*cell))
                    continue;
                // May compute another formula first, and throws if that fails. An error value ends
                // the sum; text and true or false add nothing.
                const Result value = valueOf(sheet, *cell);
                if (const auto* amount = std::get_if<double>(&value))
                    total += *amount;
                else if (std::holds_alternative<CellError>(value))
                    return value;
            }
        }
        return double(total);
    }

    /// The number of a cell that holds one of its own.
    static std::optional<double> plainNumber(const SheetContent& sheet, const Cell& cell)
    {
        if (cell.kind == Cell::Kind::Packed)
            return unpackNumber(cell.payload);
        // Here the payload is an index into the sheet's numbers; for a packed cell it is the
        // number itself.
        if (cell.kind == Cell::Kind::Number)
            return sheet.numbers[cell.payload];
        return {};
    }

    /// A cell whose value needs no formula and is no error: a sum takes its number and passes over the rest.
    static bool isPlain(const Cell& cell)
    {
        return cell.kind != Cell::Kind::Formula && cell.kind != Cell::Kind::Error;
    }

    /// The sums of every column over the rows, in the order in which `sum` adds them, gathered in one pass
    /// once a second column asks for them: a row of totals sums each of many columns over the same long
    /// run of rows, and reading the whole run once for each column would read the sheet again and again.
    /// Only the values that no formula gives are summed, and so stay as they are while this lasts.
    const std::vector<ColumnTotal>* columnTotals(const SheetContent& sheet, Span rows)
    {
        // The key holds no column, so that sums of different columns over the same rows meet in
        // one entry.
        RunTotals& run = runTotals_[{&sheet, rows.first, rows.last}];
        // With totals under 30 columns of the same long run, the first is read alone, the second
        // triggers the single pass, and the other 28 are looked up.
        if (run.columns.empty() && ++run.asked >= 2) {
            run.columns.resize(maxColumns);
            for (int number = rows.first; number <= rows.last; ++number) {
                for (const Cell& cell : sheet.rows[number - 1].cells) {
                    ColumnTotal& column = run.columns[cell.columnIndex];
                    if (const auto amount = plainNumber(sheet, cell))
                        column.total += *amount;
                    else
                        column.plain &= isPlain(cell);
                }
            }
        }
        return run.columns.empty() ? nullptr : &run.columns;
    }

    Result valueOf(const Operand& operand)
    {
        if (!operand.sheet)
            return operand.value;
        // An area of several cells has no single value; only Sum takes one.
        if (operand.area.rows.size() != 1 || operand.area.columns.size() != 1)
            throw Unsupported();
        const Cell* cell = operand.sheet->find({operand.area.rows.first, operand.area.columns.first});
        return cell ? valueOf(*operand.sheet, *cell) : Result();
    }

    Result valueOf(SheetContent& sheet, const Cell& cell)
    {
        if (cell.kind == Cell::Kind::Formula) {
            update(sheet, sheet.formulas[cell.payload]);
            // False either because the formula failed or because it is still being computed
            // further up, which means a circle.
            if (!sheet.formulas[cell.payload].computed)
                throw Unsupported();
        }
        return book_.resultOf(sheet, cell);
    }

    BookContent& book_;
    u32 calculation_;
    std::map<std::tuple<const SheetContent*, int, int>, RunTotals> runTotals_;
    std::vector<Operand> stack_;
    int depth_ = 0;
};

} // namespace

void calculate(BookContent& book)
{
    // One calculator for the whole book, so that each formula is computed once and the column
    // totals are shared.
    Calculator calculator(book);
    for (const auto& sheet : book.sheets)
        sheet->visitFormulas([&](Position, Cell&, Formula& formula) { calculator.update(*sheet, formula); });
}

void calculate(BookContent& book, SheetContent& sheet, Formula& formula)
{
    // Computes this formula and, under a new calculation number, the formulas that it reads,
    // directly or through others.
    Calculator(book).update(sheet, formula);
}

} // namespace zumiro::xls
