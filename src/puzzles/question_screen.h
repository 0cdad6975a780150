// One puzzle's question, its options and the button that checks the answer.
#pragma once

#include <optional>

#include "common/widgets.h"
#include "puzzles/puzzles.h"

namespace quorvane {

class QuestionScreen final : public Scene {
 public:
  QuestionScreen(Group& view, const Context& context, int number);

  /// Every visit starts afresh, with nothing chosen.
  void willShow(const std::any& params) override;

  /// To the next puzzle, or after the last one to the menu.
  void goToNext();

 private:
  TextStyle textStyle(Font font, double wrapWidth = 0) const;
  void addModelLink(Group& view) const;
  void addCheckButton(Group& view);
  void addOption(std::size_t index, double y);
  void check();
  void shake(std::size_t step = 0);

  const Context& context_;
  int number_;
  const Puzzle& puzzle_;
  Text* question_;
  Button checkButton_;
  Group* radioButtonGroup_;
  std::optional<std::size_t> selection_;
};

}  // namespace quorvane
