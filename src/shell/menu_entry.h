// An entry of the main menu or the information menu.
#pragma once

#include "common/text_module.h"
#include "common/widgets.h"

namespace quorvane {

/// Centred at a fraction of the height, over a two-tone rule. The size is a fraction for `wa`.
inline Text& addMenuLabel(const ScaleManager& scale, Group& parent, std::string_view words,
                          double y, double size, const textModule::TwoTone& rule) {
  auto& label =
      parent.add<Text>(words, scale.at(0.5, y), TextStyle{Font::robotoCondensed, scale.wa(size)});
  textModule::addCoolUnderline(label, rule, scale.w(0.01));
  return label;
}

}  // namespace quorvane
