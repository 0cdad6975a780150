// The information panel, which slides up to explain a tapped element and leaves again by itself.
#pragma once

#include "common/context.h"
#include "engine/text.h"
#include "view/diagram.h"
#include "view/plot_picture.h"

namespace quorvane {

/// Sends `OnTapInfoEvent`. Every operation is safe in every state.
class OnTapManager {
 public:
  explicit OnTapManager(const Context& context);

  void fill(const OnTapInfo& info);
  void show();
  /// Shows the panel unless a second click, or any other reason to hide it, comes first.
  void showUnlessDoubleClicked();
  /// Keeps a click that is still waiting from opening the panel over what comes next.
  void cancelPendingClick() { tapTimer_.cancel(); }
  void hide();
  /// Also while it is still on its way up, or waiting to start.
  void hideIfShown();

  /// Once for each showing, cuts the time that the panel has left to a few seconds.
  void hideFaster();

  /// From the end of the slide up until a hide begins.
  bool infoShown() const { return infoShown_; }

 private:
  bool tableFnShown() const { return graphPlot_.get() != nullptr; }
  bool letsThrough(const TapEvent& tap) const;
  void hideAfter(double time);
  void openPlot();
  void closePlot();

  const Context& context_;
  double height_;
  Group& onTapGroup_;
  Text* titleText_;
  Text* eqnText_;
  Text* infoText_;
  Text* showHideText_;
  std::string plotImageKey_;
  Ref<PlotPicture> graphPlot_;
  Transitions::Id slide_{};
  Timer tapTimer_;
  Timer hideTimer_;
  bool infoShown_ = false;
  bool hideFasterOn_ = false;
  /// Down, or on its way there.
  bool leaving_ = false;
};

}  // namespace quorvane
