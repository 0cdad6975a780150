// Each rule by which the model view and the summary write a number, walked over its whole range:
// on both sides of every change of unit or precision, where rounding carries a number over a
// boundary, and at halves, which round upwards.
#include "view/value_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "sim/summary_results.h"

namespace quorvane {
namespace {

struct Written {
  double value;
  const char* text;
};

/// "valueLabelText(19.94)", the number as a test writes it.
std::string call(const char* rule, double value) {
  std::ostringstream text;
  text << rule << '(' << std::setprecision(15) << value << ')';
  return text.str();
}

template <std::size_t count>
void expectTexts(std::string (*rule)(double), const char* name, const Written (&cases)[count]) {
  for (const auto& [value, text] : cases) EXPECT_EQ(rule(value), text) << call(name, value);
}

// Each comment names the boundary that the lines after it cross, with numbers just below it, at it
// and just above it, and one that rounding carries across it.
// clang-format off

// Under an element of the picture.
TEST(ValueTexts, LabelThePictureInEveryRange) {
  const Written cases[] = {
      {0, "0"}, {-0.0, "0"}, {0.004, "0"}, {0.006, "0.01"}, {0.125, "0.13"}, {0.5, "0.5"},
      // Below 1 to two decimals, from 1 to one.
      {0.994, "0.99"}, {0.996, "1"}, {1, "1"}, {1.04, "1"}, {1.06, "1.1"}, {1.25, "1.3"},
      // From 20 whole, in groups of three digits.
      {19.94, "19.9"}, {19.96, "20"}, {20, "20"}, {20.4, "20"}, {20.5, "21"},
      {999.4, "999"}, {999.5, "1,000"}, {100000, "100,000"}, {123456.4, "123,456"},
      // From a million in millions, to two decimals.
      {999999.4, "999,999"}, {999999.6, "1,000,000"}, {1e6, "1 M"}, {1004999, "1 M"},
      {1005001, "1.01 M"}, {1125000, "1.13 M"}, {2500000, "2.5 M"},
      // From a billion in billions.
      {999994999, "999.99 M"}, {999996000, "1000 M"}, {1e9, "1 B"}, {1.5e9, "1.5 B"},
      // From a trillion in trillions, without end.
      {999.994e9, "999.99 B"}, {999.996e9, "1000 B"}, {1e12, "1 T"}, {3.6e14, "360 T"},
      {1e15, "1000 T"},
      // A stress with no trees left.
      {INFINITY, "∞"},
      {-0.5, "-0.5"}, {-19.96, "-20"}, {-123456.4, "-123,456"}, {-1234567, "-1.23 M"},
      {-2e12, "-2 T"}};
  expectTexts(valueLabelText, "valueLabelText", cases);
}

// At the top of a graph's axis, where there is less room.
TEST(ValueTexts, NumberTheAxisInEveryRange) {
  const Written cases[] = {
      {0, "0"}, {0.004, "0"}, {0.125, "0.13"},
      // Below 1 to two decimals, from 1 to one.
      {0.994, "0.99"}, {0.996, "1"}, {1, "1"}, {1.25, "1.3"}, {12, "12"},
      // From 20 in whole thousands.
      {19.94, "19.9"}, {19.96, "20"}, {20, "0 k"}, {499, "0 k"}, {500, "1 k"}, {4800, "5 k"},
      {14400, "14 k"},
      // From a hundred thousand in millions, to two decimals.
      {99499, "99 k"}, {99500, "100 k"}, {1e5, "0.1 M"}, {120000, "0.12 M"},
      {125000, "0.13 M"},
      // From a hundred million in billions.
      {99994999, "99.99 M"}, {99996000, "100 M"}, {1e8, "0.1 B"}, {2e8, "0.2 B"},
      // From a hundred billion in trillions.
      {99.994e9, "99.99 B"}, {99.996e9, "100 B"}, {1e11, "0.1 T"}, {2.5e13, "25 T"},
      {-0.5, "-0.5"}, {-4800, "-5 k"}, {-120000, "-0.12 M"}};
  expectTexts(axisNumberText, "axisNumberText", cases);
}

// On the slider panel, where a reading is also the value that the slider sets.
TEST(ValueTexts, ReadTheSlidersInEveryRange) {
  const struct {
    double value;
    const char* text;
    double stored;
  } cases[] = {
      {0, "0", 0}, {0.0004, "0", 0}, {0.0006, "0.001", 0.001}, {0.01, "0.01", 0.01},
      {0.015, "0.015", 0.015}, {0.0625, "0.063", 0.063}, {0.6, "0.6", 0.6},
      // Below 1 to three decimals, from 1 whole.
      {0.9994, "0.999", 0.999}, {0.9996, "1", 1}, {1, "1", 1}, {1.4, "1", 1}, {1.5, "2", 2},
      {10, "10", 10},
      // From 20 in groups of three digits.
      {19.4, "19", 19}, {19.6, "20", 20}, {20, "20", 20}, {999.4, "999", 999},
      {999.6, "1,000", 1000}, {2000, "2,000", 2000}, {5000, "5,000", 5000},
      {98000, "98,000", 98000},
      // From a hundred thousand in whole thousands.
      {99999.4, "99,999", 99999}, {99999.6, "100,000", 100000}, {1e5, "100 k", 1e5},
      {100499, "100 k", 1e5}, {100500, "101 k", 101000}, {102400, "102 k", 102000},
      {200000, "200 k", 200000},
      // From a million in whole millions.
      {999499, "999 k", 999000}, {999500, "1000 k", 1e6}, {1e6, "1 M", 1e6},
      {1.4e6, "1 M", 1e6}, {2.5e6, "3 M", 3e6},
      // From a billion in whole billions.
      {999.4e6, "999 M", 999e6}, {999.5e6, "1000 M", 1e9}, {1e9, "1 B", 1e9},
      {1.4e9, "1 B", 1e9}, {999.4e9, "999 B", 999e9},
      {-0.6, "-0.6", -0.6}, {-1.5, "-2", -2}, {-102400, "-102 k", -102000},
      {-2.5e6, "-3 M", -3e6}};
  for (const auto& [value, text, stored] : cases) {
    const SliderReading reading = sliderReading(value);
    EXPECT_EQ(reading.text, text) << call("sliderReading", value);
    EXPECT_EQ(reading.value, stored) << call("sliderReading", value) << " stores";
  }
}

// In the sentences of a run's summary.
TEST(ValueTexts, CountHeadsForTheSummaryInEveryRange) {
  const Written cases[] = {
      {0, "0"}, {0.004, "0"}, {0.008, "0.01"}, {0.125, "0.13"},
      // Below 1 to two decimals, from 1 whole.
      {0.994, "0.99"}, {0.996, "1"}, {1, "1"}, {1.4, "1"}, {12.5, "13"},
      // From 20 also in groups of three digits.
      {19.6, "20"}, {20, "20"}, {999.5, "1,000"}, {11897, "11,897"},
      // From a million in millions, to two decimals.
      {999999.4, "999,999"}, {999999.6, "1,000,000"}, {1e6, "1 M"}, {1125000, "1.13 M"},
      {1234567, "1.23 M"},
      // From a billion in billions.
      {999994999, "999.99 M"}, {999996000, "1000 M"}, {1e9, "1 B"}, {1.5e9, "1.5 B"},
      {999.994e9, "999.99 B"},
      {-12.5, "-13"}, {-2.5e9, "-2.5 B"}};
  expectTexts(summaryNumberText, "summaryNumberText", cases);
}

// clang-format on

}  // namespace
}  // namespace quorvane
