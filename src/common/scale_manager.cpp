/*
 * Works out, from the content size alone, the correction for squat screens and the class of
 * pictures.
 */
#include "common/scale_manager.h"

#include <algorithm>

#include "sim/number_text.h"

namespace quorvane {

// 1080x1920 gives 1.11, clamped to 1; 1200x1600 gives 0.83.
ScaleManager::ScaleManager(Size content)
    : content_(content),
      arCorrection_(roundTo(std::clamp(content.height / content.width / 1.6, 0.5, 1.0), 2)) {}

int ScaleManager::sizeClassFor(double contentWidth) {
  if (contentWidth < 900) return 800;
  return contentWidth < 1800 ? 1600 : 3200;
}

}  // namespace quorvane
