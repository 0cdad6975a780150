#include <algorithm>

#include "common/scene_names.h"
#include "common/text_module.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

constexpr int pageCount = 4;

using Control = ControlBar::Control;

/// A line from an icon of the control bar to the text that names it.
enum class Leader {
  none,
  /// From under an icon of the top row straight down to the text.
  down,
  /// From under an icon of the top row down, then left to the text.
  downAndLeft,
  /// From beside an icon of the bottom row across, then up to the text.
  acrossAndUp,
};

/// Places and widths are fractions of the screen.
struct Callout {
  int page;
  const char* text;
  /// What the Chromebook build says instead; an empty text leaves the callout out.
  const char* chromeText = nullptr;
  double width;
  double x;
  double y;
  /// The share of the text's width that lies left of `x`.
  double anchorX = 0.5;
  Leader leader = Leader::none;
  Control icon = Control::play;
};

constexpr Callout callouts[] = {
    // clang-format off
    {.page = 1, .text = "Play/Pause the Sim", .width = 0.3, .x = 0.25, .y = 0.3,
     .leader = Leader::downAndLeft, .icon = Control::play},
    {.page = 1, .text = "Reset the Sim", .width = 0.3, .x = 0.65, .y = 0.5,
     .leader = Leader::down, .icon = Control::reset},

    {.page = 2, .text = "Show/Hide the Graphs", .width = 0.4, .x = 0.4, .y = 0.5, .anchorX = 0.3,
     .leader = Leader::acrossAndUp, .icon = Control::showGraph},
    {.page = 2, .text = "Take a Screenshot", .chromeText = "", .width = 0.4, .x = 0.7, .y = 0.75,
     .leader = Leader::acrossAndUp, .icon = Control::camera},
    {.page = 2, .text = "Slider Panel", .width = 0.4, .x = 0.5, .y = 0.25,
     .leader = Leader::downAndLeft, .icon = Control::sliders},

    {.page = 3, .text = "Pinch to zoom in and out of the model...",
     .chromeText = "Double-click to zoom in and out of the model...",
     .width = 0.8, .x = 0.5, .y = 0.35},

    {.page = 4, .text = "...and tap on the images to see the equations under the hood.",
     .chromeText = "...and click on the images to see the equations under the hood.",
     .width = 0.8, .x = 0.5, .y = 0.3},
    // clang-format on
};

/// Both ends lie on the outlines of the icon and of the words as they are drawn, which the sizes
/// and the wrapping of each screen move about.
std::vector<Point> leaderPoints(const Callout& callout, const Box& icon, const Text& text) {
  const Box words = text.toParent().apply(text.writtenBounds());
  switch (callout.leader) {
    case Leader::down: {
      // Through the icon's middle where the words lie beneath it, else as near to it as they go.
      const double from = std::max(icon.left, words.left);
      const double to = std::min(icon.right(), words.right());
      const double x = from <= to ? std::clamp(icon.center().x, from, to) : icon.center().x;
      return {{x, icon.bottom()}, {x, words.top}};
    }
    case Leader::downAndLeft:
      return {{icon.center().x, icon.bottom()},
              {icon.center().x, words.center().y},
              {words.right(), words.center().y}};
    case Leader::acrossAndUp: {
      const double side = icon.center().x < text.x() ? icon.right() : icon.left;
      const double y = icon.center().y;
      return {{side, y}, {text.x(), y}, {text.x(), words.bottom()}};
    }
    case Leader::none:
      break;
  }
  return {};
}

/// An overlay on the model screen. "Got it!" on the last page is the only way out.
class HelpPage final : public Scene {
 public:
  HelpPage(Group& view, const Context& context, SimController* simController, int page)
      : context_(context), simController_(*simController), page_(page) {
    const ScaleManager& scale = context.scale;
    addBackdrop(scale, view, 0.8);
    for (const Callout& callout : callouts) {
      if (callout.page == page) addCallout(view, callout);
    }

    const auto addTurn = [&](Direction direction, int target) {
      addChevron(context, view, sprite::whiteChevron, direction, [&context, target] {
        context.engine.scenes.showOverlay(sceneName::helpPage(target));
      });
    };
    if (page > 1) addTurn(Direction::previous, page - 1);
    if (page < pageCount) {
      addTurn(Direction::next, page + 1);
    } else {
      auto& gotIt = view.add<Text>("Got it!", scale.at(0.5, 0.8),
                                   TextStyle{Font::robotoCondensed, scale.wa(0.08), white});
      // Clear of the bar's bottom row, which lies in front and on a squat screen would take the
      // presses meant for it.
      const double intoBar =
          gotIt.boundsInParent().bottom() - (scale.bottomRow() - scale.iconRowHeight() / 2);
      if (intoBar > 0) gotIt.setY(gotIt.y() - intoBar);
      textModule::underline(gotIt, white, scale.wa(0.01));
      Button(gotIt, [this] { finish(); });
    }
  }

  void willShow(const std::any&) override {
    // The bar lies in front of every overlay, so being modal does not keep touches from it.
    simController_.setInactive(true);
    simController_.showResetUIButton(page_ == 1);
  }

  void willHide() override { simController_.setInactive(false); }

 private:
  void addCallout(Group& view, const Callout& callout) const {
    const ScaleManager& scale = context_.scale;
    const std::string_view words =
        context_.isChromeBuild && callout.chromeText ? callout.chromeText : callout.text;
    if (words.empty()) return;
    auto& text =
        view.add<Text>(words, scale.at(callout.x, callout.y),
                       TextStyle{Font::handlee, scale.wa(0.06), white, scale.w(callout.width)});
    text.setAnchor({callout.anchorX, 0.5});
    const Box icon = simController_.controlBar().iconBounds(callout.icon);
    if (auto points = leaderPoints(callout, icon, text); !points.empty()) {
      view.add<Line>(std::move(points), white, scale.wa(0.005));
    }
  }

  void finish() {
    context_.engine.scenes.hideOverlay(500);
    context_.appData.helpShown = true;
    context_.appData.save();
  }

  const Context& context_;
  SimController& simController_;
  int page_;
};

}  // namespace

void addHelpPages(const Context& context, const ModelView& view) {
  for (int page = 1; page <= pageCount; ++page) {
    addScene<HelpPage>(context, sceneName::helpPage(page), &view.simController, page);
  }
}

}  // namespace quorvane
