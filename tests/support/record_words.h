// The words in which both records of the screens write places, sizes and colours, so that a line of
// one reads as a line of the other.
#pragma once

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "engine/color.h"
#include "engine/geometry.h"

namespace quorvane::recordWords {

inline std::string whole(double value) {
  return std::to_string(std::lround(value));
}

inline std::string place(Point point) {
  return whole(point.x) + ',' + whole(point.y);
}

/// Its top left corner and its size.
inline std::string place(const Box& box) {
  return place(Point{box.left, box.top}) + ' ' + whole(box.width) + 'x' + whole(box.height);
}

/// As "#rrggbb", and "/alpha" after it where it is not opaque.
inline std::string hex(Color color) {
  std::ostringstream text;
  text << '#' << std::hex << std::setfill('0');
  for (const int channel : {color.red, color.green, color.blue}) text << std::setw(2) << channel;
  if (color.alpha < 1) text << std::dec << '/' << std::setprecision(2) << color.alpha;
  return text.str();
}

}  // namespace quorvane::recordWords
