/*
 * Picks the precision and the unit of a number's text from its size. A negative number goes
 * through the same function as its magnitude and gets its sign back afterwards.
 */
#include "view/value_texts.h"

#include <cmath>

#include "sim/number_text.h"

namespace quorvane {

std::string valueLabelText(double value) {
  if (value < 0) return '-' + valueLabelText(-value);
  if (std::isinf(value)) return "∞";
  if (value < 1) return roundedText(value, 2);
  if (value < 20) return roundedText(value, 1);
  if (value < 1e6) return groupedText(value);
  if (value < 1e9) return roundedText(value / 1e6, 2) + " M";
  if (value < 1e12) return roundedText(value / 1e9, 2) + " B";
  return roundedText(value / 1e12, 2) + " T";
}

// Turns to units sooner than the labels do: 14,000 reads "14 k" and 120,000 reads "0.12 M".
std::string axisNumberText(double value) {
  if (value < 0) return '-' + axisNumberText(-value);
  if (value < 20) return valueLabelText(value);
  if (value < 1e5) return roundedText(value / 1e3, 0) + " k";
  if (value < 1e8) return roundedText(value / 1e6, 2) + " M";
  if (value < 1e11) return roundedText(value / 1e9, 2) + " B";
  return roundedText(value / 1e12, 2) + " T";
}

SliderReading sliderReading(double value) {
  if (value < 0) {
    const SliderReading magnitude = sliderReading(-value);
    return {'-' + magnitude.text, -magnitude.value};
  }
  // Text and value are rounded from the same quotient, so 123,456 gives "123 k" and 123,000, and
  // the input stored by the slider panel matches what it shows.
  const auto inWhole = [value](double unit, const char* symbol) -> SliderReading {
    return {roundedText(value / unit, 0) + symbol, roundTo(value / unit, 0) * unit};
  };
  if (value < 1) return {roundedText(value, 3), roundTo(value, 3)};
  if (value < 1e5) return {groupedText(value), roundTo(value, 0)};
  if (value < 1e6) return inWhole(1e3, " k");
  return value < 1e9 ? inWhole(1e6, " M") : inWhole(1e9, " B");
}

}  // namespace quorvane
