/*
 * Fills the popup's view as it is about to show, and may move the question beneath on as it hides.
 * The confirm button only hides the overlay; the moving on happens in willHide, by the note that
 * willShow left in `moveOn_`.
 */
#include "puzzles/popup.h"

#include "common/palette.h"
#include "common/text_module.h"
#include "common/widgets.h"
#include "puzzles/question_screen.h"

namespace quorvane {

void Popup::willShow(const std::any& params) {
  const ScaleManager& scale = context_.scale;
  // Given an address, any_cast returns null for empty or other contents instead of throwing, and
  // the default panel is used.
  const auto* message = std::any_cast<PopupParams>(&params);
  const PopupParams given =
      message && !message->popupText.empty()
          ? *message
          : PopupParams{.panelWidth = scale.w(0.6), .panelHeight = scale.h(0.8)};
  constexpr Color ink = black.faded(0.8);
  moveOn_ = given.fromQuestion;

  addBackdrop(scale, view_, 0.8);
  // On a wide screen a tall panel would carry its heading off the top.
  const Size size = {given.panelWidth, std::min(given.panelHeight, scale.h(0.94))};
  const Rectangle& panel = addPanel(scale, view_, scale.at(0.5, 0.48), size, scale.wa(0.07));
  view_.add<Text>(given.popupText, scale.center(),
                  TextStyle{Font::handlee, scale.wa(0.05), ink, scale.w(0.7)});
  if (!given.popupTitle.empty()) {
    auto& heading =
        view_.add<Text>(given.popupTitle, panel.position() - Point{0, 0.4 * panel.height()},
                        TextStyle{Font::handlee, scale.wa(0.06), ink, scale.w(0.6)});
    textModule::underline(heading, palette::confirmGreen, scale.wa(0.007), 0.65);
  }
  addConfirmButton(context_, view_, confirmPlace(scale, panel),
                   [this] { context_.engine.scenes.hideOverlay(300); });
}

void Popup::willHide() {
  // The scene beneath may be of another kind; the cast then gives null and nothing moves on.
  auto* question = dynamic_cast<QuestionScreen*>(context_.engine.scenes.currentScene());
  if (moveOn_ && question) question->goToNext();
}

}  // namespace quorvane
