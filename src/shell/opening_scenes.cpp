/*
 * Leads the user from the start of the program to the main menu by way of two scenes. Both build
 * their view in the constructor and start their timed steps in `didShow`. The quotation hands over
 * to the splash by itself, and the splash goes on to the main menu after a pause or once the terms
 * are agreed. What has happened is noted in `appData` and saved before the scene changes, so that
 * a later start can act on it.
 */
#include "common/effects.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "common/widgets.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

/// Shown at every start until it has once run to its end.
class QuoteScene final : public Scene {
 public:
  QuoteScene(Group& view, const Context& context)
      : context_(context), texts_(view.add()), moveOn_(context.engine.clock) {
    const ScaleManager& scale = context.scale;
    const Size bar = {scale.w(), scale.h(0.008)};
    const double barY = scale.h() - bar.height / 2;
    view.add<Rectangle>(Point{scale.w(0.5), barY}, bar, white.faded(0.3));
    // As wide as the screen and centred half a width left of its edge, so it starts just out of
    // sight. Moving the centre to 0.5 of the width lays it exactly over the pale track.
    progress_ = &view.add<Rectangle>(Point{scale.w(-0.5), barY}, bar, white);

    texts_.add<Text>(
        "“When we try to pick out anything by itself, we find it hitched to everything else in "
        "the universe.”",
        scale.at(0.5, 0.35),
        TextStyle{Font::handlee, scale.wa(0.06), black, scale.w(0.8), Align::left});
    texts_.add<Text>("John Muir\n\nMy First Summer in the Sierra", scale.at(0.5, 0.75),
                     TextStyle{Font::robotoCondensed, scale.wa(0.05), black.faded(0.5),
                               scale.w(0.7), Align::right});
    texts_.setAlpha(0);
  }

  void didShow(const std::any&) override {
    Transitions& transitions = context_.engine.transitions;
    // These times depend on each other: the bar is full at 10000, the texts begin to go at 10200,
    // and the timer leaves at 10500 while they are still fading.
    transitions.to(*progress_, {.time = 10000, .x = context_.scale.w(0.5)});
    transitions.to(texts_, {.time = 700, .alpha = 1});
    transitions.to(texts_, {.time = 500, .delay = 10200, .alpha = 0});
    moveOn_.start(10500, [this] {
      context_.appData.quoteShown = true;
      context_.appData.save();
      context_.engine.scenes.gotoScene(sceneName::splash, fade(300));
    });
  }

 private:
  const Context& context_;
  Group& texts_;
  Rectangle* progress_;
  Timer moveOn_;
};

/// Waits for the terms to be agreed, or on later starts moves on by itself.
class Splash final : public Scene {
 public:
  Splash(Group& view, const Context& context)
      : context_(context),
        logo_(view.add()),
        agreement_(view.add()),
        moveOn_(context.engine.clock) {
    const ScaleManager& scale = context.scale;
    // Sprite and name are placed relative to their group, so `willShow` can move the logo as a
    // whole.
    addSprite(context, logo_, sprite::stickppl, {}, 1.2);
    logo_.add<Text>("Quorvane", Point{0, scale.wa(0.32)}, TextStyle{Font::handlee, scale.wa(0.07)});

    constexpr Color linkBlue{6, 69, 173};
    auto& link = agreement_.add<Text>("Terms of Service", scale.at(0.26, 0.7),
                                      TextStyle{Font::robotoCondensed, scale.wa(0.05), linkBlue});
    auto& rule = agreement_.add<Rectangle>(link.position() + Point{0, scale.wa(0.05)},
                                           Size{link.width(), scale.w(0.007)}, linkBlue);
    link.onTap([&context](const TapEvent&) {
      context.host.openUrl(settings::termsPage);
      return true;
    });

    Image& arrow = addSprite(context, agreement_, sprite::backIcon, scale.at(0.3, 0.82));
    arrow.setRotation(180);
    Button(arrow, [this] { agree(); });
    auto& button = agreement_.add<Text>("AGREE & CONTINUE", scale.at(0.37, 0.82),
                                        TextStyle{Font::robotoCondensed, scale.wa(0.06)});
    effects::onRelease(button, [this] { agree(); });

    // With the anchor at the left, link and rule both start at 0.26 of the width, and the rule
    // runs right under the words.
    for (Shape* shape : std::initializer_list<Shape*>{&link, &rule, &button}) {
      shape->setAnchor({0, 0.5});
    }
  }

  void willShow(const std::any&) override {
    const bool agreed = context_.appData.termsAgreed;
    // Decided at each showing, not in the constructor. The logo sits higher when it has to leave
    // room for the agreement.
    logo_.setPosition(context_.scale.at(0.5, agreed ? 0.35 : 0.25));
    agreement_.setVisible(!agreed);
  }

  void didShow(const std::any&) override {
    // Loaded while the logo is up, whether or not the terms are agreed, so that the work is done
    // before these scenes are needed.
    for (const char* name : {sceneName::mainMenu, sceneName::storyContents, sceneName::infoMenu}) {
      context_.engine.scenes.loadScene(name);
    }
    // Without agreement the timer stays off and the scene waits for `agree`.
    if (context_.appData.termsAgreed) moveOn_.start(2000, fadeTo(context_, sceneName::mainMenu));
  }

 private:
  void agree() {
    context_.appData.termsAgreed = true;
    context_.appData.save();
    context_.engine.scenes.gotoScene(sceneName::mainMenu, fade(menuFade));
  }

  const Context& context_;
  Group& logo_;
  Group& agreement_;
  Timer moveOn_;
};

}  // namespace

void addOpeningScenes(const Context& context) {
  addScene<QuoteScene>(context, sceneName::quoteScene);
  addScene<Splash>(context, sceneName::splash);
}

}  // namespace quorvane
