/*
 * Shows the menu that leads to the story, the model, the puzzles and the information screens, and
 * keeps the shared model view out of sight meanwhile. `willShow` hides that view whichever scene
 * was left. The back key exits the app from here, but only between `didShow` and `willHide`, while
 * `backKey_` holds the listener.
 */
#include "common/palette.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "shell/menu_entry.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

class MainMenu final : public Scene {
 public:
  MainMenu(Group& view, const Context& context, const ModelView& modelView)
      : context_(context), modelView_(modelView) {
    using namespace palette;
    const ScaleManager& scale = context.scale;
    constexpr double entrySize = 0.08;
    Button(addMenuLabel(scale, view, "the Story", 0.2, entrySize, {0.7, light, mid}),
           fadeTo(context, sceneName::storyContents), iconHitFactor);
    Button(addMenuLabel(scale, view, "the Model", 0.45, entrySize, {0.5, mid, dark}),
           fadeTo(context, sceneName::modelScene), iconHitFactor);

    Group& puzzles = view.add();
    const Point place =
        addMenuLabel(scale, puzzles, "Q  A", 0.7, entrySize, {0.3, dark, light}).position();
    puzzles.add<Text>("&", place + Point{0, scale.h(0.005)},
                      TextStyle{Font::robotoCondensed, scale.wa(0.06), black.faded(0.7)});
    // With pivot and position at the same point the group stays where it was drawn, and that point
    // becomes the centre it scales and turns about.
    puzzles.setPivot(place);
    puzzles.setPosition(place);
    Button(puzzles, fadeTo(context, sceneName::puzzleMenu), 2);

    const double iconRow = scale.h() - scale.wa(0.1);
    Button(addSprite(context, view, sprite::infoIcon, {scale.w(0.12), iconRow}),
           fadeTo(context, sceneName::infoMenu), iconHitFactor);
    Button(
        addSprite(context, view, sprite::rateIcon, {scale.w(0.88), iconRow}), [this] { rate(); },
        iconHitFactor);

    const Button exit(
        addSprite(context, view, sprite::exitIcon, {scale.w(0.1), scale.topRow()}),
        [&context] { context.host.exit(); }, 1.3);
    // Needs all three: Android, not the Chromebook build, and a host that is able to exit.
    exit.setVisible(context.host.deviceInfo().platform == Platform::android &&
                    !context.isChromeBuild && context.host.canExit());
  }

  void willShow(const std::any&) override {
    modelView_.visualManager.hideEverything();
    modelView_.simController.hideUI();
    modelView_.graphManager.toggleVisibility(false);
    modelView_.onTapManager.hide();
  }

  void didShow(const std::any&) override {
    // Only the release counts, so holding the key down does not exit. Other keys and phases pass
    // through without being marked as handled.
    backKey_ = context_.engine.events.listen<KeyEvent>([this](const KeyEvent& event) {
      if (!countsAsBack(event.key) || event.phase != KeyPhase::up) return;
      event.handled = true;
      context_.host.exit();
    });
  }

  // Without this the back key would still exit the app from the scenes that follow.
  void willHide() override { backKey_.cancel(); }

 private:
  void rate() const {
    if (context_.isChromeBuild) {
      context_.host.openUrl(settings::storePage);
    } else {
      context_.host.showRatingPopup(settings::storeIdentifier, settings::storePage);
    }
  }

  const Context& context_;
  ModelView modelView_;
  Subscription backKey_;
};

}  // namespace

void addMainMenu(const Context& context, const ModelView& view) {
  addScene<MainMenu>(context, sceneName::mainMenu, view);
}

}  // namespace quorvane
