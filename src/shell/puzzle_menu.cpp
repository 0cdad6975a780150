/*
 * Lists the questions by number and lets the user open those that are unlocked. The list asks
 * `drawRow` for its rows, and `drawRow` looks up the state in `appData`; since `willShow` reloads
 * the list, a question unlocked in the meantime appears open on the next visit.
 */
#include "common/palette.h"
#include "common/scene_names.h"
#include "common/widgets.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

class PuzzleMenu final : public Scene {
 public:
  PuzzleMenu(Group& view, const Context& context) : context_(context) {
    const ScaleManager& scale = context.scale;
    addBackIcon(context, view, fadeTo(context, sceneName::mainMenu));
    list_ = &view.add<ScrollList>(
        context.engine.transitions,
        ScrollList::Options{.box = Box::between(scale.at(0.2, 0.09), scale.at(0.8, 1)),
                            .scrolling = ScrollList::Scrolling::locked,
                            .rowHeights = std::vector(puzzleCount, scale.h(0.12)),
                            .onRowRender = [this](Group& row, std::size_t index, Size size) {
                              // Rows count from 0, but the unlocked levels and the scene names
                              // count from 1.
                              drawRow(row, static_cast<int>(index) + 1, size);
                            }});
  }

  void willShow(const std::any&) override { list_->reloadData(); }

 private:
  // Uses `context_` but not `list_`, so it also works for a row drawn before the constructor has
  // assigned `list_`.
  void drawRow(Group& row, int number, Size size) const {
    const bool open = context_.appData.levelUnlockedData.contains(number);
    auto& label = row.add<Text>(
        "Question " + std::to_string(number), Point{size.width / 2, size.height / 2},
        TextStyle{Font::robotoCondensed, context_.scale.wa(0.07), black.faded(open ? 1 : 0.3)});
    // A locked question stays pale and gets no button.
    if (open) Button(label, fadeTo(context_, sceneName::questionTitle(number)));
    if (number < puzzleCount) addRowRule(context_.scale, row, size, palette::mid);
  }

  const Context& context_;
  ScrollList* list_;
};

}  // namespace

void addPuzzleMenu(const Context& context) {
  addScene<PuzzleMenu>(context, sceneName::puzzleMenu);
}

}  // namespace quorvane
