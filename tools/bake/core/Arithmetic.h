#pragma once

#include <string_view>

namespace korvane::bake {

/// Works out + - * / % and brackets over numbers, with min, max, floor, abs, sqrt, and sin and cos of degrees.
/// Throws a `Fault` on anything else.
double Evaluate(std::string_view expression);

}  // namespace korvane::bake
