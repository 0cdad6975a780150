/*
 * Drives the scenes that react to more than a turn of the page: chapter titles, slider questions,
 * runs and the end card. Each changes scene through the engine, after performing any steps that
 * clean up the model view. Question and run pages subscribe to simulation events in willShow and
 * cancel in willHide, so a hidden page does not answer an event meant for the one in view. The
 * overrides of StoryPage's hooks call the base first and then adjust what it set up.
 */
#include "story/page_kinds.h"

#include "common/scene_names.h"
#include "story/steps.h"

namespace quorvane {

ChapterTitlePage::ChapterTitlePage(Group& view, const Context& context, const ModelView& modelView,
                                   const char* title, Steps will, const PageLinks& links)
    : TitleCard(view, context, title, titleY, links.next),
      context_(context),
      modelView_(modelView),
      will_(std::move(will)),
      icons_(view.add()) {
  // The returned callback owns its target and steps, since it is called long after the
  // constructor's arguments are gone. The steps run before the scene changes.
  const auto leaveFor = [this](std::string target, Steps before) {
    return [this, target = std::move(target), before = std::move(before)] {
      steps::perform(before, modelView_, context_);
      context_.engine.scenes.gotoScene(target);
    };
  };
  addBackIcon(context, icons_, leaveFor(sceneName::storyContents, steps::homeExit()));
  addChevron(context, icons_, sprite::chevron, Direction::next,
             leaveFor(links.next, {steps::stopTransitions()}));
  addChevron(context, icons_, sprite::chevron, Direction::previous,
             leaveFor(links.previous, {steps::stopTransitions()}));

  // The record only notes that the reader got past the first chapter.
  context.appData.chapterUnlockedData.insert(2);
  context.appData.save();
}

void ChapterTitlePage::willShow(const std::any&) {
  icons_.setVisible(false);
  steps::perform(will_, modelView_, context_);
}

// The pointer form of any_cast gives null when the parameters are empty or of another type, so a
// title that is paged into takes the second branch. Leaving out the base call there is what keeps
// the title waiting.
void ChapterTitlePage::didShow(const std::any& params) {
  const auto* given = std::any_cast<ChapterTitleParams>(&params);
  if (given && given->fromStoryContents) {
    TitleCard::didShow(params);
  } else {
    icons_.setVisible(true);
  }
}

// Only the previous link is passed on, so StoryPage builds no next chevron and the reader has to
// answer. The page must hold a SliderQuestion, or std::get throws.
QuestionPage::QuestionPage(Group& view, const Context& context, const ModelView& modelView,
                           const Page& page, const std::string& previous, Outcomes outcomes)
    : StoryPage(view, context, modelView, page, {.previous = previous}),
      targets_(std::get<SliderQuestion>(page.kind).targets),
      outcomes_(std::move(outcomes)) {}

void QuestionPage::willShow(const std::any& params) {
  // After the row's own steps, since a reset in story mode hides the bar.
  StoryPage::willShow(params);
  perform({steps::showUI(), steps::offerOnly({ControlBar::Control::sliders})});
  simEvents_ = context_.engine.events.listen<SimEvent>([this](const SimEvent& event) {
    if (event.kind != SimEvent::Kind::sliderTickClick) return;
    context_.engine.scenes.gotoScene(judge(event));
  });
}

void QuestionPage::willHide() {
  StoryPage::willHide();
  simEvents_.cancel();
}

/// The sliders store their values rounded as shown, so they can be compared exactly.
const std::string& QuestionPage::judge(const SimEvent& answer) const {
  // Starts from the defaults and overlays the targets. With defaults a = 1, b = 2 and target a =
  // 3, the answer (3, 2) is right, (2, 2) is valueWrong and (3, 5) is otherWrong. With both wrong,
  // as in (2, 5), valueWrong wins because the targets are checked first.
  SliderValues expected = answer.defaultValues;
  for (const auto& [key, target] : targets_) {
    if (answer.newValues.at(key) != target) return outcomes_.valueWrong;
    expected[key] = target;
  }
  return answer.newValues == expected ? outcomes_.right : outcomes_.otherWrong;
}

RunPage::RunPage(Group& view, const Context& context, const ModelView& modelView, const Page& page,
                 const PageLinks& links)
    : StoryPage(view, context, modelView, page, {.previous = links.previous}), next_(links.next) {}

void RunPage::willShow(const std::any& params) {
  StoryPage::willShow(params);
  // A page shown before may have had this chevron hidden by follow; the base call has already
  // dealt with the texts.
  previousChevron_.setVisible(true);
  modelView_.simController.setModelBackButton(backIcon_);
  modelView_.simController.noSummary = true;
  simEvents_ =
      context_.engine.events.listen<SimEvent>([this](const SimEvent& event) { follow(event); });
}

void RunPage::willHide() {
  StoryPage::willHide();
  simEvents_.cancel();
}

// Once play is clicked, the back icon is the only one of the page's own icons left. The pause and
// reset buttons hidden here come back through restoreBar in steps.cpp.
void RunPage::follow(const SimEvent& event) {
  if (event.kind == SimEvent::Kind::playClicked) {
    modelView_.simController.showPauseUIButton(false);
    previousChevron_.setVisible(false);
    texts_.setVisible(false);
  } else if (event.kind == SimEvent::Kind::simCompleted) {
    modelView_.simController.showResetUIButton(false);
    context_.engine.scenes.gotoScene(next_);
  }
}

EndCardPage::EndCardPage(Group& view, const Context& context, const ModelView& modelView,
                         const Page& page, const PageLinks& links)
    : StoryPage(view, context, modelView, page, links),
      backdrop_(
          view.add<Rectangle>(context.scale.center(), context.scale.screen(), black.faded(0.85))) {
  // The base constructor has already added the texts, so without this the backdrop would cover
  // them.
  backdrop_.toBack();
  const auto finish = [this] {
    perform(steps::storyEnd());
    context_.engine.scenes.gotoScene(sceneName::mainMenu, fade(300));
  };
  addConfirmButton(context, view, context.scale.at(0.5, 0.6), finish, 0.08, 1.1);
}

void EndCardPage::willShow(const std::any& params) {
  StoryPage::willShow(params);
  // Starts from nothing at every showing, or a second visit would have no fade.
  backdrop_.setAlpha(0);
  context_.engine.transitions.to(backdrop_, {.time = 500, .alpha = 1});
}

}  // namespace quorvane
