// Numbers as text, the same in every locale and on every processor. The evaluator passes each
// intermediate result through these, so they decide the last digit of a run and most of its speed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::string_view infinityText = "inf";

/// At most 14 significant digits, no trailing zeros and never an exponent: "2000", "0.015".
/// What is not a number is written "0".
std::string numberText(double value);
void appendNumberText(std::string& text, double value);

/// Reads a whole text as a decimal number with an optional sign and exponent, or as infinity.
std::optional<double> readNumber(std::string_view text);

/// Rounds to the nearest, halves upwards.
double roundTo(double value, int decimals);

/// The number text of the value rounded to so many decimals.
std::string roundedText(double value, int decimals);

/// The value as a whole number with "," between groups of three digits: "11,897".
std::string groupedText(double value);

}  // namespace quorvane
