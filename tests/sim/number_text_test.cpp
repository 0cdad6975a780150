/*
 * Checks that numberText writes a finite double in plain decimals with at most fourteen
 * significant digits, and that readNumber takes such text back, with the C library's own rounding
 * as the reference.
 */
#include "sim/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace quorvane {
namespace {

TEST(NumberText, IsShortestAndNeverHasAnExponent) {
  const std::pair<double, const char*> cases[] = {
      {2000, "2000"},
      {-0.015, "-0.015"},
      {-0.0, "0"},
      {1.0 / 3, "0.33333333333333"},
      {99999999999999.9, "100000000000000"},
      {1.23456789012345678e-7, "0.00000012345678901235"},
      {1.23456789012345678e17, "123456789012350000"},
      {-INFINITY, "-inf"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

TEST(NumberText, AgreesWithTheCLibraryOnEveryDigit) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> exponent(-25, 25);
  for (int i = 0; i < 100000; ++i) {
    // Every other value lies on or next to a tie in the fifteenth digit.
    const double tie = (static_cast<double>(random() % 90000000000000 + 10000000000000) + 0.5);
    // The tie is a fourteen-digit whole number plus a half, exact in a double, so its fifteenth
    // digit is a 5; the division then moves the point by up to 18 places. Odd turns spread over
    // fifty powers of ten instead.
    const double value = i % 2 ? std::pow(10, exponent(random)) : tie / std::pow(10, i % 20);
    std::array<char, 40> printed{};
    std::snprintf(printed.data(), printed.size(), "%.13e", value);
    ASSERT_EQ(readNumber(numberText(value)), std::strtod(printed.data(), nullptr))
        << printed.data();
  }
}

TEST(NumberText, ReadsOnlyWholeNumbers) {
  EXPECT_EQ(readNumber(".5"), 0.5);
  EXPECT_EQ(readNumber("+2.5E-3"), 0.0025);
  EXPECT_EQ(readNumber("18446744073709551616"), 18446744073709551616.0);
  // The whole text has to be a number: 1e lacks the digits of its exponent, and 0x10 is not read
  // as hexadecimal.
  for (const char* text : {"", ".", "-", "1.2.3", "1e", "2*3", "0x10", "1,5"}) {
    EXPECT_FALSE(readNumber(text)) << text;
  }
}

}  // namespace
}  // namespace quorvane
