/*
 * Shows a curve over a dimmed screen: the constructor adds the parts fully transparent and starts
 * the transitions that raise and reveal them, and `close()` runs the way back. A tap on the mark
 * only calls the owner, which has to call `close()` itself.
 */
#include "view/plot_picture.h"

namespace quorvane {
namespace {

constexpr double slideTime = 300;

}  // namespace

PlotPicture::PlotPicture(Group& parent, const Context& context, const std::string& plotImageKey,
                         double panelTop, Action onCloseMark)
    : Group(parent),
      context_(context),
      dim_(addBackdrop(context.scale, *this, 1)),
      curve_(addCurvePicture(context, *this, plotImageKey)),
      closeMark_(add<Text>("x", Point{}, TextStyle{Font::roboto, context.scale.wa(0.06), white})),
      sunkenY_(panelTop - curve_.boundsInParent().height / 2) {
  const ScaleManager& scale = context.scale;
  const Size drawn = curve_.boundsInParent().size();
  // On a wide screen the usual place would put the curve's foot behind the panel.
  const double risenY = std::min(scale.h(0.4), sunkenY_ - scale.wa(0.02));
  // The curve starts with its lower edge on the line `panelTop`.
  curve_.setY(sunkenY_);
  closeMark_.setPosition({curve_.x() + 0.6 * drawn.width, scale.h()});
  closeMark_.onTap([this, closed = std::move(onCloseMark)](const TapEvent&) {
    // The mark can still be tapped while it fades. The owner may have opened another picture by
    // then, and the callback would close that one.
    if (!closing_) closed();
    return true;
  });

  for (const auto& child : children()) child->setAlpha(0);
  Transitions& transitions = context.engine.transitions;
  transitions.to(dim_, {.time = slideTime, .alpha = 0.7});
  transitions.to(curve_, {.time = slideTime, .y = risenY, .alpha = 1});
  transitions.to(closeMark_, {.time = slideTime, .y = risenY - 0.6 * drawn.height, .alpha = 0.7});
}

void PlotPicture::close() {
  closing_ = true;
  Transitions& transitions = context_.engine.transitions;
  transitions.to(closeMark_, {.time = slideTime, .y = context_.scale.h(), .alpha = 0});
  transitions.to(curve_, {.time = slideTime, .y = sunkenY_, .alpha = 0});
  // The group goes with the dimming, which lasts as long as the other two transitions.
  transitions.to(dim_, {.time = slideTime, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

}  // namespace quorvane
