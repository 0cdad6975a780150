/*
 * Converts between doubles and plain decimal text, and rounds numbers for display. Writing scales
 * the value to a whole number of fixed length, strips its zeros and places the point; reading
 * gathers the digits into an integer and applies the power of ten in one step. Text is written
 * without an exponent, which the equation evaluator relies on, since it takes digits and points
 * for a number and stops at an "e". Reading does accept exponents.
 */
#include "sim/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

// The browser toolchain has no floating-point <charconv>, and printf and strtod are slow and follow
// the locale. So both conversions use exact double arithmetic where it suffices, which is nearly
// always, and hand the C library only digits and exponents otherwise.

namespace quorvane {
namespace {

// Few enough to hide the noise of binary fractions: 0.1 + 0.2 comes out as 0.3.
constexpr int significantDigits = 14;

/// Every power of ten that a double holds exactly.
constexpr std::array powersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int largestExactPower = powersOfTen.size() - 1;

/// digits × 10^exponent.
struct Decimal {
  std::int64_t digits = 0;
  int exponent = 0;
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Expects a finite value, since the loop runs until it meets the "e". For 2.5e20 the print is
// 2.5000000000000e+20, which gives the digits 25000000000000 and the exponent 20 - 13 = 7.
// Skipping whatever is no digit also skips the locale's decimal sign.
Decimal toDecimalSlowly(double magnitude) {
  std::array<char, 40> printed{};
  std::snprintf(printed.data(), printed.size(), "%.*e", significantDigits - 1, magnitude);
  Decimal decimal;
  const char* c = printed.data();
  for (; *c != 'e'; ++c) {
    if (isDigit(*c)) decimal.digits = decimal.digits * 10 + (*c - '0');
  }
  decimal.exponent = std::atoi(c + 1) - (significantDigits - 1);
  return decimal;
}

Decimal toDecimal(double magnitude) {
  // The lower bound keeps `shift` inside the table: 1e-8 needs about 10^21 to reach 14 digits.
  if (magnitude < 1e-8 || magnitude >= powersOfTen[significantDigits]) {
    return toDecimalSlowly(magnitude);
  }
  int shift = 0;
  while (magnitude * powersOfTen[shift] < powersOfTen[significantDigits - 1]) ++shift;

  const double scaled = magnitude * powersOfTen[shift];
  const auto whole = static_cast<std::int64_t>(scaled);
  const double rest = scaled - static_cast<double>(whole);
  bool up = rest > 0.5;
  if (rest == 0.5) {
    // The product was itself rounded; what it lost tells a true tie from a near one.
    const double lost = std::fma(magnitude, powersOfTen[shift], -scaled);
    // A true tie goes to the even neighbour: 10000000000000.5 goes down, 10000000000001.5 goes up
    // to 10000000000002.
    up = lost > 0 || (lost == 0 && whole % 2 == 1);
  }
  return {whole + (up ? 1 : 0), -shift};
}

// The digits must not be 0, or the first loop would never end; `appendNumberText` deals with zero
// beforehand.
void dropTrailingZeros(Decimal& decimal) {
  for (; decimal.digits % 10000 == 0; decimal.exponent += 4) decimal.digits /= 10000;
  for (; decimal.digits % 10 == 0; ++decimal.exponent) decimal.digits /= 10;
}

/// Takes a leading sign off the text and says whether it was a minus.
bool takeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

std::optional<int> readExponent(std::string_view text) {
  // The cap keeps a long row of digits from overflowing the int, and is still far beyond the range
  // of a double.
  constexpr int beyondAnyDouble = 100000;
  const bool negative = takeSign(text);
  if (text.empty()) return std::nullopt;
  int exponent = 0;
  for (const char c : text) {
    if (!isDigit(c)) return std::nullopt;
    exponent = std::min(exponent * 10 + (c - '0'), beyondAnyDouble);
  }
  return negative ? -exponent : exponent;
}

std::optional<double> readMagnitude(std::string_view text) {
  constexpr int exactDigits = 15;
  std::uint64_t digits = 0;
  int digitCount = 0;
  int exponent = 0;
  bool pastPoint = false;
  std::size_t length = 0;
  for (; length < text.size(); ++length) {
    const char c = text[length];
    if (isDigit(c)) {
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      // Leading zeros do not count. The second condition keeps the count going should `digits`
      // wrap round to 0 in a very long number, which then goes to `strtod` below.
      if (digits > 0 || digitCount > 0) ++digitCount;
      if (pastPoint) --exponent;
    } else if (c == '.' && !pastPoint) {
      pastPoint = true;
    } else {
      break;
    }
  }
  // Nothing but a point, or nothing at all, is no number; "5." and ".5" are.
  if (length == (pastPoint ? 1U : 0U)) return std::nullopt;
  if (length < text.size()) {
    if (text[length] != 'e' && text[length] != 'E') return std::nullopt;
    const auto written = readExponent(text.substr(length + 1));
    if (!written) return std::nullopt;
    exponent += *written;
  }

  if (digitCount <= exactDigits && std::abs(exponent) <= largestExactPower) {
    const auto exact = static_cast<double>(digits);
    // Both operands are exact, so the result is rounded just once. "0.0025" becomes 25 / 10^4;
    // multiplying by 10^-4 would bring in a second error, as that power is not exact.
    return exponent < 0 ? exact / powersOfTen[-exponent] : exact * powersOfTen[exponent];
  }
  std::string withoutPoint(text.substr(0, length));
  std::erase(withoutPoint, '.');
  return std::strtod((withoutPoint + 'e' + std::to_string(exponent)).c_str(), nullptr);
}

}  // namespace

void appendNumberText(std::string& text, double value) {
  // NaN becomes 0 as well, and negative zero loses its sign.
  if (value == 0 || std::isnan(value)) {
    text += '0';
    return;
  }
  if (value < 0) text += '-';
  if (std::isinf(value)) {
    text += infinityText;
    return;
  }

  Decimal decimal = toDecimal(std::abs(value));
  dropTrailingZeros(decimal);
  std::array<char, 20> buffer{};
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), decimal.digits).ptr;
  const std::string_view digits(buffer.data(), end - buffer.data());

  // How many digits stand before the point. Digits 25 with exponent 1 give 250, 1234 with -2 gives
  // 12.34, and 25 with -4 gives -2, hence two zeros after the point: 0.0025.
  const int wholeDigits = static_cast<int>(digits.size()) + decimal.exponent;
  if (decimal.exponent >= 0) {
    text.append(digits).append(decimal.exponent, '0');
  } else if (wholeDigits > 0) {
    text.append(digits.substr(0, wholeDigits));
    text += '.';
    text.append(digits.substr(wholeDigits));
  } else {
    text.append("0.").append(-wholeDigits, '0').append(digits);
  }
}

std::string numberText(double value) {
  std::string text;
  appendNumberText(text, value);
  return text;
}

// Takes off a single sign; a second one makes the text unreadable.
std::optional<double> readNumber(std::string_view text) {
  const bool negative = takeSign(text);
  const auto magnitude =
      text == infinityText ? std::numeric_limits<double>::infinity() : readMagnitude(text);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2. `decimals` has to lie within
// the table, or `at` throws.
double roundTo(double value, int decimals) {
  const double factor = powersOfTen.at(decimals);
  return std::floor(value * factor + 0.5) / factor;
}

std::string roundedText(double value, int decimals) {
  return numberText(roundTo(value, decimals));
}

// Commas go in from the right: "1234567" becomes "1234,567" and then "1,234,567". The sign is
// added last, as "-123" would otherwise turn into "-,123".
std::string groupedText(double value) {
  std::string text = roundedText(std::abs(value), 0);
  for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
  return value < 0 ? '-' + text : text;
}

}  // namespace quorvane
