// The colours that several screens share.
#pragma once

#include "engine/color.h"

namespace quorvane::palette {

inline constexpr Color background{255, 193, 0};
inline constexpr Color amberRule{255, 193, 7};
inline constexpr Color confirmGreen{100, 221, 23};
inline constexpr Color treeLossRed{183, 28, 28};

// The menus' rules.
inline constexpr Color light{236, 249, 241};
inline constexpr Color mid{207, 216, 220};
inline constexpr Color dark{176, 190, 197};
inline constexpr Color grey{158, 158, 158};

}  // namespace quorvane::palette
