// A round button that is on or off. Those in one group exclude one another.
#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/image.h"

namespace quorvane {

class RadioButton final : public Group {
 public:
  /// `sheet` names an image of two square frames side by side, off and on.
  RadioButton(Group& parent, const std::string& sheet, Point center, double size,
              std::function<void()> onChosen);

  /// Turns this button on and the others of its group off, as a press does.
  void choose();

 private:
  void show(bool on);

  Image* off_;
  Image* on_;
  std::function<void()> onChosen_;
};

}  // namespace quorvane
