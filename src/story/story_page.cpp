/*
 * Builds a page from its row and performs the row's steps as the page comes and goes. The
 * constructor lays out texts, curve, icons and pictures once; willShow then sets labels, run and
 * steps afresh at each showing, and didShow follows once the page is in view. The icons perform
 * their own steps before they change scene.
 */
#include "story/story_page.h"

#include "common/scene_names.h"
#include "common/text_module.h"
#include "story/steps.h"

namespace quorvane {

StoryPage::StoryPage(Group& view, const Context& context, const ModelView& modelView, Page page,
                     const PageLinks& links)
    : context_(context),
      modelView_(modelView),
      texts_(view.add()),
      page_(std::move(page)),
      showTimer_(context.engine.clock) {
  const ScaleManager& scale = context.scale;
  for (const PageText& text : page_.texts) addText(text);
  if (page_.curve) {
    Image& curve = addCurvePicture(context, view, page_.curve);
    curve.setY(scale.h() - 0.7 * curve.boundsInParent().height);
  }

  const auto leave = [this] {
    perform(page_.onBack);
    context_.engine.scenes.gotoScene(sceneName::storyContents, fade(300));
  };
  backIcon_ = addBackIcon(context, view, leave, page_.backHitFactor);
  // Passes the list held in page_, since the callback keeps a reference to it; the parameter has
  // been moved from by now.
  addTurn(view, Direction::next, page_.onNext, links.next);
  previousChevron_ = addTurn(view, Direction::previous, page_.onPrevious, links.previous);

  // The scale factors stop shrinking on a wide screen, where a picture would then cover the texts.
  const double fit = std::min(1.0, scale.h() / scale.w(0.8));
  // With a height of 600 and scale.w(0.8) at 960, fit is 0.625 and a factor of 0.4 becomes 0.25.
  // Pictures are never enlarged.
  for (const PagePicture& picture : page_.pictures) {
    addSprite(context, view, picture.sprite, scale.at(picture.x, picture.y), picture.factor * fit)
        .setRotation(picture.rotation);
  }
}

void StoryPage::addText(const PageText& text) {
  const ScaleManager& scale = context_.scale;
  auto& node =
      texts_.add<Text>(text.words, scale.at(text.x, text.y),
                       TextStyle{text.font, scale.wa(text.size), text.color, scale.w(text.width)});
  if (page_.textBoxes) textModule::addBkg(scale, node);
}

Button StoryPage::addTurn(Group& view, Direction direction, const Steps& before,
                          const std::string& target) {
  // No target means no chevron, and the caller gets an empty Button.
  if (target.empty()) return {};
  const auto turn = [this, &before, target] {
    perform(before);
    context_.engine.scenes.gotoScene(target);
  };
  return addChevron(context_, view, sprite::chevron, direction, turn, page_.chevronTint);
}

void StoryPage::willShow(const std::any&) {
  // Labels and run come before the row's steps, so that those steps can still change what they
  // set.
  perform({steps::toggleLabels(page_.labels)});
  if (page_.run) perform({steps::showRun(*page_.run)});
  perform(page_.will);
  texts_.setVisible(page_.textDelay == 0);
  if (page_.textDelay > 0) showTimer_.start(page_.textDelay, [this] { texts_.setVisible(true); });
}

void StoryPage::didShow(const std::any&) {
  perform(page_.did);
}

void StoryPage::willHide() {
  // Otherwise a delayed text could appear after the reader has left, or too early on a quick
  // return.
  showTimer_.cancel();
}

void StoryPage::perform(const Steps& steps) const {
  steps::perform(steps, modelView_, context_);
}

}  // namespace quorvane
