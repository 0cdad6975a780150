/*
 * Runs one question from first sight to right answer. The constructor builds what stays the same
 * between visits, while `willShow` clears the choice and lays out the options anew. Choosing an
 * option records its index in `selection_`, which `check` compares with the puzzle's
 * `rightOption`: no choice does nothing, a wrong one rocks the stage, and the right one unlocks
 * the next puzzle, if there is one, and opens the popup with the explanation.
 */
#include "puzzles/question_screen.h"

#include "common/effects.h"
#include "common/palette.h"
#include "common/scene_names.h"
#include "common/text_module.h"
#include "engine/radio_button.h"
#include "puzzles/popup.h"

namespace quorvane {

// `number` counts from 1 and must not pass `puzzleCount`, since it indexes the table directly:
// number 1 reads entry 0.
QuestionScreen::QuestionScreen(Group& view, const Context& context, int number)
    : context_(context), number_(number), puzzle_(allPuzzles()[number - 1]) {
  const ScaleManager& scale = context.scale;
  question_ = &view.add<Text>(puzzle_.question, Point{scale.w(0.5), scale.wa(0.2)},
                              textStyle(Font::handlee, scale.w(0.9)));
  question_->setAnchor({0.5, 0});
  textModule::addBkg(scale, *question_);

  addBackIcon(context, view, fadeTo(context, sceneName::puzzleMenu));
  addModelLink(view);
  addCheckButton(view);
  radioButtonGroup_ = &view.add();
}

TextStyle QuestionScreen::textStyle(Font font, double wrapWidth) const {
  return {font, context_.scale.wa(0.05), black.faded(0.7), wrapWidth, Align::left};
}

void QuestionScreen::addModelLink(Group& view) const {
  const ScaleManager& scale = context_.scale;
  const Action openModel = fadeTo(context_, sceneName::modelScene,
                                  fade(menuFade, ModelScreenParams{sceneName::question(number_)}));
  const Point arrowPlace = {scale.w(0.92), scale.bottomRow()};
  auto& label = view.add<Text>("Go to the Model", arrowPlace - Point{scale.wa(0.06), 0},
                               textStyle(Font::robotoCondensed));
  label.setAnchor({1, 0.5});
  effects::onRelease(label, openModel);

  Image& arrow = addSprite(context_, view, sprite::backIcon, arrowPlace, 0.7);
  arrow.setRotation(180);
  Button(arrow, openModel, iconHitFactor);
}

void QuestionScreen::addCheckButton(Group& view) {
  const ScaleManager& scale = context_.scale;
  Group& button = view.add();
  button.setPosition(scale.at(0.5, 0.87));
  auto& caption = button.add<Text>("Check Answer", Point{}, textStyle(Font::robotoCondensed));
  caption.setFill(white);
  auto& plate = button.add<Rectangle>(Point{}, Size{1.3 * caption.width(), 2 * caption.height()},
                                      palette::confirmGreen, scale.wa(0.02));
  plate.setStroke(black.faded(0.5), scale.wa(0.005));
  // The plate takes its size from the caption, so it is added second and has to be sent behind the
  // words, or it would cover them.
  plate.toBack();
  checkButton_ = {button, [this] { check(); }};
}

void QuestionScreen::willShow(const std::any&) {
  const ScaleManager& scale = context_.scale;
  checkButton_.setVisible(true);
  selection_.reset();
  // Without this, each visit would lay another set of options over the last.
  radioButtonGroup_->removeChildren();
  double y = question_->boundsInParent().bottom() - scale.wa(puzzle_.firstRowLift);
  for (std::size_t index = 0; index < puzzle_.options.size(); ++index) {
    // Row i lies i + 1 spacings below the lifted start: at 0.12, three options stand 0.12, 0.24
    // and 0.36 of the height below it.
    y += scale.h(puzzle_.rowSpacing);
    addOption(index, y);
  }
}

void QuestionScreen::addOption(std::size_t index, double y) {
  const ScaleManager& scale = context_.scale;
  const Point place = {scale.w(0.15), y};
  auto& radioButton = radioButtonGroup_->add<RadioButton>(
      "images/" + scale.suffix() + "radioButtonSheet.png", place, scale.wa(0.08),
      [this, index] { selection_ = index; });
  auto& label =
      radioButtonGroup_->add<Text>(puzzle_.options[index], place + Point{scale.wa(0.1), 0},
                                   textStyle(Font::handlee, scale.w(puzzle_.labelWidth)));
  label.setAnchor({0, 0.5});
  // Makes the words a larger target for their button. The captured reference holds because both
  // belong to the same group and are removed together.
  label.onTap([&radioButton](const TapEvent&) {
    radioButton.choose();
    return true;
  });
}

void QuestionScreen::check() {
  // Has to come first: an empty `selection_` is unequal to any index and would count as a wrong
  // answer.
  if (!selection_) return;
  if (selection_ != puzzle_.rightOption) {
    shake();
    return;
  }
  if (number_ < puzzleCount) {
    context_.appData.levelUnlockedData.insert(number_ + 1);
    context_.appData.save();
  }
  // Stays hidden until the next `willShow`, so a right answer is not submitted twice in one visit.
  checkButton_.setVisible(false);
  context_.engine.scenes.showOverlay(
      sceneName::popup, fade(100, PopupParams{.popupText = puzzle_.explanation,
                                              .popupTitle = "Right Answer!",
                                              .panelWidth = context_.scale.w(0.8),
                                              .panelHeight = context_.scale.wa(puzzle_.popupHeight),
                                              .fromQuestion = true}));
}

/// Rocks the whole stage. Every shake ends level, so two at once do no harm.
void QuestionScreen::shake(std::size_t step) {
  struct Turn {
    double degrees;
    double time;
  };
  // Swings 5 degrees to either side and ends at 0; the times add up to 200.
  constexpr Turn turns[] = {{-5, 25}, {5, 50}, {-5, 50}, {5, 50}, {0, 25}};
  if (step == std::size(turns)) return;
  // Each turn starts the next when it completes, until `step` reaches the end of the table.
  context_.engine.transitions.to(context_.engine.stage,
                                 {.time = turns[step].time,
                                  .rotation = turns[step].degrees,
                                  .onComplete = [this, step] { shake(step + 1); }});
}

void QuestionScreen::goToNext() {
  context_.engine.scenes.gotoScene(number_ < puzzleCount ? sceneName::questionTitle(number_ + 1)
                                                         : sceneName::puzzleMenu);
}

}  // namespace quorvane
