// A multiplier's curve over the dimmed screen, as the information panel opens it.
#pragma once

#include "common/widgets.h"

namespace quorvane {

/// Each opening is a group of its own, so one that is still fading out cannot harm the next.
class PlotPicture final : public Group {
 public:
  /// Rises from the line `panelTop`. `onCloseMark` is called for a tap on the "x".
  PlotPicture(Group& parent, const Context& context, const std::string& plotImageKey,
              double panelTop, Action onCloseMark);

  /// Sinks back, and then removes itself.
  void close();

 private:
  const Context& context_;
  Rectangle& dim_;
  Image& curve_;
  Text& closeMark_;
  double sunkenY_;
  bool closing_ = false;
};

}  // namespace quorvane
