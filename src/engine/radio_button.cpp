/*
 * Shows one of two pictures and, when pressed, turns off the other radio buttons in its group
 * before calling `onChosen_`.
 */
#include "engine/radio_button.h"

#include "engine/stage.h"

namespace quorvane {

RadioButton::RadioButton(Group& parent, const std::string& sheet, Point center, double size,
                         std::function<void()> onChosen)
    : Group(parent), onChosen_(std::move(onChosen)) {
  // The frames are squares side by side: at height 64, off starts at 0 and on at 64.
  const double side = stage().ruler().imageSize(sheet).height;
  const auto addFrame = [&](const char* name, double left) {
    return &add<Image>(Frame{name, sheet, {left, 0, side, side}, {side, side}}, Point{},
                       size / side);
  };
  off_ = addFrame("radioOff", 0);
  on_ = addFrame("radioOn", side);
  setPosition(center);
  show(false);

  onTouch([this](const TouchEvent& event) {
    if (event.givenLate) return false;
    // Acts on the press, not the release; pressing the chosen button calls `onChosen_` again.
    if (event.phase == TouchPhase::began) choose();
    return true;
  });
}

void RadioButton::choose() {
  for (const auto& sibling : parent()->children()) {
    if (auto* button = dynamic_cast<RadioButton*>(sibling.get())) button->show(button == this);
  }
  onChosen_();
}

void RadioButton::show(bool on) {
  on_->setVisible(on);
  off_->setVisible(!on);
}

}  // namespace quorvane
