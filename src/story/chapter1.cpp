// Once Upon a Now...: the question, and the promise of a model.
#include "story/chapters.h"

namespace quorvane {
namespace {

using namespace steps;

/// A first look at the finished picture.
Page previewPage(Page page) {
  page.chevronTint = black;
  // The added step goes in front, so steps that a page brings along come after it and work on the
  // full picture.
  page.will = Steps{showEverything()} + page.will;
  page.did = Steps{resetFocus(700)} + page.did;
  // The page is moved from here, so the changes above have to be made first. It came in by value,
  // so they affect no other copy.
  return leaving({hideEverything()}, std::move(page));
}

}  // namespace

// clang-format off
Chapter chapter1() {
  // Scenes 1 to 4 use narrationPage; scenes 5 and 6 use previewPage, which adds the step that
  // shows everything, just after scene4 has asked for everything to be hidden. The text of scene5
  // breaks off and scene6 completes its sentence, so these two must stay together and in this
  // order. Designated initialisers have to follow the order in which the members are declared, so
  // a new field can't be put just anywhere in an entry.
  return {.pages = {
      narrationPage({
          .name = "scene1",
          .texts = {{"Hello, and welcome to", 0.25, 0.8},
                    {.words = "Quorvane", .y = 0.425, .width = 0.8, .size = 0.1,
                     .font = Font::robotoCondensed},
                    {"A quorum counts the people.\n\nA vane shows where things are heading.",
                     0.7, 0.8}}}),
      narrationPage({
          .name = "scene2",
          .texts = {{"It took all of history to reach one billion people. Two centuries later, we "
                     "are eight billion.", 0.17, 0.8},
                    {"No line can climb like that for ever. So what happens next?", 0.85, 0.8}},
          .pictures = {{sprite::popgraph, 0.5, 0.5, 1.8, 1}}}),
      narrationPage({
          .name = "scene3",
          .texts = {{"Will we level off gently? Or use up what we live on, and crash?", 0.18, 0.8},
                    {.words = "?", .y = 0.42, .x = 0.75, .size = 0.1},
                    {"Or will some brilliant invention save the day?", 0.9, 0.8}},
          .pictures = {{sprite::popProj, 0.5, 0.42, 1.8, 1},
                       {sprite::rocket, 0.65, 0.72, 1.8, -10},
                       {sprite::techBulb, 0.45, 0.75, 1.8, -20}}}),
      narrationPage({
          .name = "scene4",
          .texts = {{"A planet is too big to experiment on, so let's build a small model...",
                     0.15, 0.85},
                    {"...of the people of one faraway island...", 0.5, 0.75},
                    {"...who have nothing to live on but what their land can grow.", 0.87, 0.75}},
          .pictures = {{sprite::stickppl, 0.5, 0.32, 1}, {sprite::resourceCapacity, 0.5, 0.7, 1.2}},
          .will = {hideEverything()}}),
      previewPage({
          .name = "scene5",
          .texts = {{"It will look like this. Once we have built it, piece by piece, we'll set it "
                     "running...", 0.5, 0.75}}}),
      previewPage({
          .name = "scene6",
          .texts = {{"...to see how growth can end in collapse, and what it would take to change "
                     "the ending.", 0.5, 0.75}}}),
  }};
}
// clang-format on

}  // namespace quorvane
