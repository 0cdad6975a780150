/*
 * Registers the puzzle scenes: each title card is handed the name of its question screen, and one
 * popup serves all the questions.
 */
#include "puzzles/puzzles.h"

#include "common/scene_names.h"
#include "common/title_card.h"
#include "puzzles/popup.h"
#include "puzzles/question_screen.h"

namespace quorvane {

void addPuzzles(const Context& context) {
  // Numbers count from 1, while the table behind them counts from 0.
  for (int number = 1; number <= puzzleCount; ++number) {
    addScene<TitleCard>(context, sceneName::questionTitle(number),
                        "Question " + std::to_string(number) + "...", 0.4,
                        sceneName::question(number));
    addScene<QuestionScreen>(context, sceneName::question(number), number);
  }
  addScene<Popup>(context, sceneName::popup);
}

}  // namespace quorvane
