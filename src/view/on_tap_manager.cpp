/*
 * Slides an information panel up from the bottom edge, keeps it there for a while and slides it
 * down again. A caller fills in the texts first and then shows the panel, at once or after a short
 * wait that `hide()` and `cancelPendingClick()` call off. One transition id, two timers and the
 * flags `leaving_` and `infoShown_` hold the state, so that a show can overtake a hide halfway,
 * and the reverse. A plot opens only while the panel is not leaving, and hiding the panel closes
 * it.
 */
#include "view/on_tap_manager.h"

#include "view/events.h"

namespace quorvane {
namespace {

constexpr double doubleClickWait = 200;
constexpr double slideTime = 300;
constexpr double stayTime = 60000;
constexpr double shortStayTime = 2500;
constexpr double textSize = 0.035;
constexpr double textWidth = 0.9;

}  // namespace

OnTapManager::OnTapManager(const Context& context)
    : context_(context),
      height_(context.scale.wa(0.47)),
      onTapGroup_(context.engine.stage.add()),
      tapTimer_(context.engine.clock),
      hideTimer_(context.engine.clock) {
  const ScaleManager& scale = context.scale;
  // `share` counts panel heights up from the bottom of the screen: 0 is the bottom edge, 1 the top
  // edge of the panel.
  const auto up = [&](double share) { return Point{scale.w(0.5), scale.h() - share * height_}; };
  const double size = scale.wa(textSize);
  const double wrap = scale.w(textWidth);
  Group& panel = onTapGroup_;
  panel.onTouch([](const TouchEvent&) { return true; });
  panel.onWheel([](const WheelEvent&) { return true; });
  panel.onTap([this](const TapEvent& tap) { return !letsThrough(tap); });

  panel.add<Rectangle>(up(0.5), Size{scale.w(), height_}, white);
  panel.add<Rectangle>(up(1), Size{scale.w(), 0.01 * height_}, Color{17, 103, 127});
  titleText_ =
      &panel.add<Text>("", up(0.92), TextStyle{Font::roboto, scale.wa(0.04), black.faded(0.9)});
  // Added before the equation so that it lies behind it, and sized only once there is a text to
  // measure.
  auto& band = panel.add<Rectangle>(up(0.73), Size{}, Color{13, 140, 175});
  eqnText_ = &panel.add<Text>("", band.position(), TextStyle{Font::roboto, size, white});
  band.setSize({scale.w(), 2 * eqnText_->height()});
  infoText_ = &panel.add<Text>("", up(0.57),
                               TextStyle{Font::roboto, size, black.faded(0.7), wrap, Align::left});
  infoText_->setAnchor({0.5, 0});

  showHideText_ = &panel.add<Text>("Graphical Input (show graph)", band.position(),
                                   TextStyle{Font::roboto, size, white, wrap});
  showHideText_->setVisible(false);
  showHideText_->onTap([this](const TapEvent& tap) {
    if (letsThrough(tap)) return false;
    tableFnShown() ? closePlot() : openPlot();
    return true;
  });

  // Made invisible first, so that the slide down which `hide()` starts is not seen.
  panel.setVisible(false);
  hide();
}

void OnTapManager::fill(const OnTapInfo& info) {
  const ScaleManager& scale = context_.scale;
  titleText_->setText(info.titleText);
  infoText_->setText(info.infoText);
  eqnText_->setText(info.eqnText);
  // Back to the normal size on each fill, or a long equation would leave the next one small.
  eqnText_->setFontSize(scale.wa(textSize));
  if (eqnText_->width() > scale.w(textWidth)) eqnText_->setFontSize(scale.wa(0.03));
  showHideText_->setVisible(info.isTableFn());
  plotImageKey_ = info.isTableFn() ? info.plotImageKey : "";
}

void OnTapManager::show() {
  leaving_ = false;
  onTapGroup_.setVisible(true);
  onTapGroup_.toFront();
  // A countdown left from an earlier showing must not lower this one; a new one starts on arrival.
  hideTimer_.cancel();
  hideFasterOn_ = false;

  const auto arrive = [this] {
    context_.engine.events.send(OnTapInfoEvent{OnTapInfoEvent::Phase::shown});
    infoShown_ = true;
    hideAfter(stayTime);
  };
  Transitions& transitions = context_.engine.transitions;
  // A slide down may still be under way, and its arrival would make the raised panel invisible.
  transitions.cancel(slide_);
  slide_ = transitions.to(onTapGroup_, {.time = slideTime, .y = 0, .onComplete = arrive});
}

void OnTapManager::showUnlessDoubleClicked() {
  tapTimer_.start(doubleClickWait, [this] { show(); });
}

/// A slow double click outlasts the wait, and by then the panel may have risen under the pointer.
bool OnTapManager::letsThrough(const TapEvent& tap) const {
  // True only while the panel is rising, when the second tap of a double click is meant for what
  // lies beneath.
  return context_.isChromeBuild && tap.endsDoubleTap() && !infoShown_ && !leaving_;
}

void OnTapManager::hide() {
  cancelPendingClick();
  hideFasterOn_ = false;
  infoShown_ = false;
  leaving_ = true;
  // Goes out as the slide begins, whereas the shown event waits for the end of its slide.
  context_.engine.events.send(OnTapInfoEvent{OnTapInfoEvent::Phase::hidden});

  const auto arrive = [this] { onTapGroup_.setVisible(false); };
  Transitions& transitions = context_.engine.transitions;
  transitions.cancel(slide_);
  slide_ = transitions.to(onTapGroup_, {.time = slideTime, .y = height_, .onComplete = arrive});
  hideTimer_.cancel();
  closePlot();
}

void OnTapManager::hideIfShown() {
  cancelPendingClick();
  // `leaving_` stays set once the panel is down, so a lowered panel sends no second event.
  if (!leaving_) hide();
}

void OnTapManager::hideFaster() {
  // With no countdown pending there is no time to cut. The flag keeps repeated calls from putting
  // the hide off by another `shortStayTime` each.
  if (hideFasterOn_ || !hideTimer_.isPending()) return;
  hideFasterOn_ = true;
  hideAfter(shortStayTime);
}

void OnTapManager::hideAfter(double time) {
  hideTimer_.start(time, [this] { hide(); });
}

void OnTapManager::openPlot() {
  // The toggle of a panel on its way down would leave a plot behind with no panel to close it.
  if (leaving_) return;
  hideAfter(stayTime);
  graphPlot_ = context_.engine.stage.add<PlotPicture>(
      context_, plotImageKey_, context_.scale.h() - height_, [this] { closePlot(); });
  // The plot joined the stage after the panel and would otherwise cover it.
  onTapGroup_.toFront();
  showHideText_->setText("(HIDE PLOT)");
}

void OnTapManager::closePlot() {
  if (!tableFnShown()) return;
  graphPlot_->close();
  // The picture fades and removes itself; letting go of it now allows a new plot to open in the
  // meantime.
  graphPlot_ = {};
  showHideText_->setText("Graphical Input (show plot)");
}

}  // namespace quorvane
