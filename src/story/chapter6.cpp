// The Way Forward: what the model has shown, and what is left to the reader.
#include "story/chapters.h"

namespace quorvane {
namespace {

using namespace steps;

/// Over the whole picture, at rest in its home, with nothing on it to read.
Page closingPage(Page page) {
  // StoryPage::willShow applies this before any of the page's steps, so titles and values are
  // already off when showDefaults runs. It replaces whatever the row itself asks for.
  page.labels = false;
  // The family's steps go first, so that steps given in a row would have the last word. With no
  // time given, resetFocus takes 0 milliseconds. No row below brings steps of its own, so these
  // three are the whole list. The using directive above is needed for operator+: Steps is a plain
  // vector of std::function, which does not lead lookup into the steps namespace.
  page.will = Steps{hideGraph(), showDefaults(), resetFocus()} + page.will;
  // Held back until the page has come into view, unlike the clearing above.
  page.did = Steps{showEverything()} + page.did;
  return graphPage(std::move(page));
}

}  // namespace

// clang-format off
Chapter chapter6() {
  // Links follow the order of the rows, not their names: scene3 leads to scene5 because that is
  // the next row. Rows without a kind are Reading, the variant's first alternative. The last row
  // has no row after it and so gets no next chevron; its confirm button ends the story. Its words
  // are white and without plates because EndCardPage lays a dark backdrop behind them.
  return {.titleWill = clearForTitle(), .pages = {
      closingPage({
          .name = "scene1",
          .texts = {{"Before we go, a confession. Our island is a cartoon of the real world.",
                     0.25, 0.7},
                    {"Nearly all of life's tangle lies outside these few arrows.", 0.75, 0.7}}}),
      closingPage({
          .name = "scene2",
          .texts = {{"But a map leaves out nearly everything too, and still gets you home. A model "
                     "can be simple and useful.", 0.45, 0.7}}}),
      closingPage({
          .name = "scene3",
          .texts = {{"Ours has shown us that:    ", 0.22},
                    {"(c) and using less per person delays collapse, and supports more people.",
                     0.75, 0.75},
                    {"(b) harming the land less turns a collapse into a slow decline,", 0.55, 0.75},
                    {"(a) planning can bring a population to dynamic equilibrium,", 0.35, 0.75}}}),
      closingPage({
          .name = "scene5",
          .texts = {{"And it has more to teach than those three lessons.", 0.25, 0.7},
                    {"I've left a few questions open, just for you.", 0.7, 0.7}}}),
      closingPage({
          .name = "scene6",
          .texts = {{"What would a run look like if the land took no damage at all?", 0.35, 0.7},
                    {"Would an island with far more trees be safe from collapse?", 0.65, 0.7}}}),
      closingPage({
          .name = "scene7",
          .texts = {{"Test your hunches in Q&A, on the main menu...", 0.3, 0.6},
                    {"...or open the Model, dream up your own experiments, and see what you find.",
                     0.75, 0.6}}}),
      closingPage({
          .name = "scene8",
          .texts = {{"And when you know the island well, ask the questions that matter most...",
                     0.5, 0.7}}}),
      closingPage({
          .name = "scene9",
          .texts = {{"Is this model true to life?\n\nDo its assumptions hold up?\n\n"
                     "How would you make it better?", 0.5, 0.7}}}),
      closingPage({
          .name = "scene10",
          .texts = {{"Don't take it as the last word. Take it as a place to start...", 0.3, 0.7},
                    {"...building a model of your own.", 0.7, 0.6}}}),
      closingPage({
          .name = "scene11",
          .texts = {{"There is so much still to discover...", 0.5, 0.6}}}),
      closingPage({
          .name = "scene12",
          .kind = EndCard{},
          .texts = {{.words = "Think. Play. Learn.", .y = 0.4, .width = 0.9, .size = 0.07,
                     .color = white}},
          .textBoxes = false}),
  }};
}
// clang-format on

}  // namespace quorvane
