/*
 * Adds plates and rules as siblings of a text. A new node lands in front of its group, so each one
 * is followed by bringing the text forward over it.
 */
#include "common/text_module.h"

#include "engine/group.h"

namespace quorvane::textModule {

Rectangle& addBkg(const ScaleManager& scale, Text& text) {
  const double margin = scale.wa(0.02);
  auto& bkg = text.parent()->add<Rectangle>(text.position(),
                                            Size{text.width() + margin, text.height() + margin},
                                            white.faded(0.95), margin);
  bkg.setAnchor(text.anchor());
  bkg.setRotation(text.rotation());
  text.toFront();
  return bkg;
}

Rectangle& underline(Text& text, Color color, double thickness, double distFactor) {
  auto& rule = text.parent()->add<Rectangle>(text.position() + Point{0, text.height() * distFactor},
                                             Size{text.width(), thickness}, color);
  text.toFront();
  return rule;
}

void addCoolUnderline(Text& text, const TwoTone& tones, double thickness, double distFactor) {
  const auto addSegment = [&](double from, double to, Color color) {
    // The text's x is taken as its middle. With a split of 0.3, the left segment is 0.3 widths
    // long and centred 0.35 widths left of it, the right one 0.7 long and centred 0.15 to the
    // right, so they meet at -0.2.
    Rectangle& segment = underline(text, color, thickness, distFactor);
    segment.setSize({(to - from) * text.width(), thickness});
    segment.setX(text.x() + ((from + to) / 2 - 0.5) * text.width());
  };
  addSegment(tones.split, 1, tones.right);
  addSegment(0, tones.split, tones.left);
}

}  // namespace quorvane::textModule
