// The icons and the time box that lie over the model picture. The bar only shows and reports;
// `SimController` decides what a release means.
#pragma once

#include <functional>
#include <map>

#include "common/widgets.h"
#include "view/timing.h"

namespace quorvane {

class ControlBar {
 public:
  /// `back` is the back icon of whichever screen shows the bar.
  enum class Control { play, pause, reset, sliders, showGraph, hideGraph, camera, back };

  /// Starts transparent, and while it is so takes no input.
  ControlBar(const Context& context, double graphHeight,
             const std::function<void(Control)>& onRelease);

  void fadeIn(Pace pace);
  void fadeOut(Pace pace);

  void show(Control control, bool visible);
  void setBackButton(const Button& button);

  /// Takes every control out of sight without forgetting which are meant to be shown, so that
  /// whatever happens meanwhile, the right ones come back.
  void setCleared(bool cleared);

  void showTime(bool visible) { timeBox_.setVisible(visible); }
  void setTimeText(std::string_view text) { timeLabel_->setText(text); }
  const Text& timeLabel() const { return *timeLabel_; }

  /// Where the icon lies on the screen; an empty box for the camera of the Chromebook build.
  Box iconBounds(Control control) const;

  void setCameraAlpha(double alpha);
  void placeCamera(bool aboveGraph);

  /// While set, the icons stay in view but take no input.
  void setBlocked(bool blocked) { touchBlockers_->setVisible(blocked); }

 private:
  struct Entry {
    Button button;
    bool wanted = true;
  };

  void refresh();

  const Context& context_;
  double hideGraphY_;
  Group& simUI_;
  Group& timeBox_;
  Text* timeLabel_;
  Group* touchBlockers_;
  std::map<Control, Entry> entries_;
  bool cleared_ = false;
};

}  // namespace quorvane
