#include "notation.h"

#include <cstdint>
#include <limits>

namespace solution
{

using calc::Quantity;
using BigInteger = calc::exact::Integer;
using calc::exact::Surd;

Notation::Notation(const calc::Solution &solution)
    : values_(*solution.exact),
      inK_(solution.mode == calc::InputMode::Heights && solution.outcome == calc::Outcome::Solved)
{
}

bool RatioHasForms(const calc::exact::Values &values)
{
    for (int i = 0; i < 3; ++i)
        if (!values.FormOf({Quantity::Ratio, i}))
            return false;
    return values.FormOf({Quantity::Scale, 0}).has_value();
}

bool DecimalGiven(const calc::exact::Values &values, int i)
{
    const calc::exact::Quadratic &given = values.ValueOf({Quantity::Given, i});
    return given.Known() && denominator(given.Number()) != 1 &&
           values.FormOf({Quantity::Given, i}).has_value();
}

Expression Notation::Whole(const BigInteger &n)
{
    if (n < 0)
        return Negative(Whole(BigInteger(-n)));
    // Most are short, as a school's are: without their decimal text made first.
    if (n <= std::numeric_limits<std::int64_t>::max())
        return Integer(n.convert_to<std::int64_t>());
    return solution::Whole(calc::exact::IntegerText(n));
}

Expression FormExpression(const Surd &form)
{
    if (form.n < 0)
        return Negative(FormExpression({BigInteger(-form.n), form.r, form.d}));
    Expression numerator = Notation::Whole(form.n);
    if (!form.Rational()) {
        Expression root = solution::Root(Notation::Whole(form.r));
        numerator =
            form.n == 1 ? std::move(root) : Product(List(std::move(numerator), std::move(root)));
    }
    return form.d == 1 ? std::move(numerator)
                       : Fraction(std::move(numerator), Notation::Whole(form.d));
}

Expression Notation::Typed(int index) const
{
    const calc::exact::Quadratic &given = values_.ValueOf({Quantity::Given, index});
    if (!given.Known())
        return DecimalOf(Quantity::Given, index);
    // n/d with d = 2^i·5^j: n·10^k/d, the digits, for the least k that makes it whole.
    const calc::exact::Rational &q = given.Number();
    BigInteger scaled = boost::multiprecision::numerator(q);
    const BigInteger &d = boost::multiprecision::denominator(q);
    std::int64_t places = 0;
    while (scaled % d != 0 && places < 4096) {
        scaled *= 10;
        ++places;
    }
    if (scaled % d != 0) // (no decimal: the reader makes none such)
        return DecimalOf(Quantity::Given, index);
    scaled /= d;
    const bool negative = scaled < 0;
    std::string digits = calc::exact::IntegerText(negative ? BigInteger(-scaled) : scaled);
    const std::int64_t exponent = static_cast<std::int64_t>(digits.size()) - 1 - places;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    Expression typed = Decimal(std::move(digits), exponent);
    return negative ? Negative(std::move(typed)) : typed;
}

Expression Notation::DecimalOf(Quantity quantity, int index) const
{
    return Decimal(values_.DigitsOf({quantity, index}));
}

std::optional<Expression> BoardRounding(const calc::Digits &digits)
{
    constexpr calc::Layout kReport;
    if (digits.exact || digits.count == 0 || digits.exponent < kReport.exponentBelow ||
        digits.exponent >= kReport.exponentFrom)
        return std::nullopt;
    const std::int64_t kept = digits.exponent >= 0 ? digits.exponent + 3 : 3;
    if (kept >= static_cast<std::int64_t>(digits.count))
        return std::nullopt;
    const auto cut = static_cast<std::size_t>(kept);
    std::string rounded(digits.digits, cut);
    const char next = digits.digits[cut];
    // 5 and nothing after it among the digits: the value is within half a unit of their
    // last either way.
    if (next == '5' && cut + 1 == digits.count)
        return std::nullopt;
    std::int64_t exponent = digits.exponent;
    if (next >= '5') {
        std::size_t i = rounded.size();
        while (i > 0 && rounded[i - 1] == '9')
            rounded[--i] = '0';
        if (i == 0) { // 9,999 → 10,00
            rounded.insert(rounded.begin(), '1');
            ++exponent;
        } else {
            ++rounded[i - 1];
        }
    }
    while (rounded.size() > 1 && rounded.back() == '0')
        rounded.pop_back();
    Expression board = Decimal(std::move(rounded), exponent, Accuracy::Rounded);
    return digits.negative ? Negative(std::move(board)) : board;
}

void Notation::Approximately(Chain &chain, Quantity quantity, int index) const
{
    const calc::Digits &digits = values_.DigitsOf({quantity, index});
    chain.Is(Decimal(digits));
    if (quantity != Quantity::Side && quantity != Quantity::Area && quantity != Quantity::Bisector)
        return;
    if (std::optional<Expression> board = BoardRounding(digits))
        chain.Is(std::move(*board));
}

Expression Notation::Value(Quantity quantity, int index) const
{
    const std::optional<Surd> &form = FormOf(quantity, index);
    if (!form)
        return DecimalOf(quantity, index);
    return FormExpression(*form);
}

Expression Notation::Put(Quantity quantity, int index) const
{
    const calc::QuantityInfo &info = calc::Info(quantity);
    if (inK_ && info.ofBase && HasForm(quantity, index))
        return TimesScale(quantity, index, info.degree);
    return Value(quantity, index);
}

Expression Notation::Side(int index) const
{
    return inK_ ? TimesScale(Quantity::Ratio, index, 1) : Value(Quantity::Side, index);
}

void Notation::Finish(Chain &chain, Quantity quantity, int index, bool decimal) const
{
    const bool form = HasForm(quantity, index);
    if (form)
        chain.Is(Put(quantity, index));
    if (decimal || !form)
        Approximately(chain, quantity, index);
}

void Notation::Root(Chain &chain, Quantity square, Quantity root, int index, bool decimal) const
{
    chain.Is(solution::Root(Value(square, index)));
    if (std::optional<Expression> factored = SquareFactor(square, root, index))
        chain.Is(std::move(*factored));
    Finish(chain, root, index, decimal);
}

std::optional<Expression> Notation::SquareFactor(Quantity square, Quantity root, int index) const
{
    const std::optional<Surd> &squared = FormOf(square, index);
    const std::optional<Surd> &rootForm = FormOf(root, index);
    if (!squared || !squared->Rational() || !rootForm || rootForm->Rational() || rootForm->n == 1 ||
        squared->d != rootForm->d * rootForm->d)
        return std::nullopt;
    // √(n²r/d²) = √(n² · r)/d: the square factor shown before it is taken out.
    const Surd &form = *rootForm;
    Expression inside = solution::Root(Product(List(Whole(form.n * form.n), Whole(form.r))));
    return form.d == 1 ? std::move(inside) : Fraction(std::move(inside), Whole(form.d));
}

bool Notation::OverRoot(Chain &chain, Quantity quantity, int index) const
{
    const std::optional<Surd> &written = FormOf(quantity, index);
    if (!written || written->Rational())
        return false;
    // q√r = qr/√r, written so where qr is a whole number or a fraction.
    const Surd &form = *written;
    const calc::exact::Rational numerator(form.n * form.r, form.d);
    chain.Is(Fraction(FormExpression({boost::multiprecision::numerator(numerator), 1,
                                      boost::multiprecision::denominator(numerator)}),
                      solution::Root(Whole(form.r))));
    return true;
}

Expression Notation::TimesScale(Quantity coefficient, int index, int power) const
{
    const auto k = [power] {
        return power == 1 ? Symbol("k") : solution::Power(Symbol("k"), power);
    };
    const std::optional<Surd> &written = FormOf(coefficient, index);
    if (!written)
        return Product(List(DecimalOf(coefficient, index), k()));
    const Surd &form = *written;
    // n·k^p/d, then the root after it: 11k/2, (k²/4)√231.
    Expression numerator = form.n == 1 ? k() : Product(List(Whole(form.n), k()));
    Expression scaled =
        form.d == 1 ? std::move(numerator) : Fraction(std::move(numerator), Whole(form.d));
    if (form.Rational())
        return scaled;
    return Product(List(std::move(scaled), solution::Root(Whole(form.r))));
}

Note Notation::Notes(Quantity quantity, int index) const
{
    const calc::exact::Exact &value = Of(quantity, index);
    Note notes;
    if (!value.form && !value.digits.exact)
        notes.Add("точната стойност няма кратък запис с корени");
    return notes;
}

} // namespace solution
