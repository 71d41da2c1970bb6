/*
 * Works out an expression while reading it, with no tree in between: a sum asks for products, a
 * product for terms, and a term in brackets for a sum again. They share `rest`, the text still to
 * be read, and each takes its part off the front.
 */
#include "bake/core/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/core/Fault.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

class Calculator {
public:
    explicit Calculator(std::string_view expression) : whole(expression), rest(expression) {}

    double Result() {
        const double result = Sum();
        // Text left over is refused, and so is a result that is infinite or not a number, as from
        // `1 / 0` or `sqrt(-1)`.
        if (!Trim(rest).empty() || !std::isfinite(result)) Refuse();
        return result;
    }

private:
    double Sum() {
        // The loop groups from the left, so `7 - 2 - 1` is 4.
        for (double value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take("*")) {
                value *= Term();
            } else if (Take("/")) {
                value /= Term();
            } else if (Take("%")) {
                // The result has the sign of the left side: `-7 % 3` is -1.
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    double Term() {
        constexpr double kDegree = std::numbers::pi / 180;
        if (Take("-")) return -Term();
        if (Take("(")) return SumBefore(")");
        // The bracket belongs to the token, so `floor (2)` with a space is refused.
        if (Take("floor(")) return std::floor(SumBefore(")"));
        if (Take("abs(")) return std::abs(SumBefore(")"));
        if (Take("sqrt(")) return std::sqrt(SumBefore(")"));
        if (Take("sin(")) return std::sin(SumBefore(")") * kDegree);
        if (Take("cos(")) return std::cos(SumBefore(")") * kDegree);
        if (const bool least = Take("min("); least || Take("max(")) {
            const double first = SumBefore(","), second = SumBefore(")");
            return least ? std::min(first, second) : std::max(first, second);
        }
        double number = 0;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        if (error != std::errc{}) Refuse();
        rest = {end, rest.end()};
        return number;
    }

    double SumBefore(std::string_view closer) {
        const double value = Sum();
        if (!Take(closer)) Refuse();
        return value;
    }

    // When the token is not next, only outer spaces are dropped, so callers can try one token
    // after another.
    bool Take(std::string_view token) {
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void Refuse() const { throw Fault("cannot work out \"{}\"", Trim(whole)); }

    std::string_view whole, rest;
};

}  // namespace

double Evaluate(std::string_view expression) { return Calculator(expression).Result(); }

}  // namespace korvane::bake
