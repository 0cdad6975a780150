/*
 * Holds the quiz's content as one constant table, in the order in which the questions are
 * numbered. `QuestionScreen` takes entry n - 1 for puzzle n: it shows the question, lays out the
 * options with the spacing given here, and compares the reader's choice with `rightOption`. The
 * explanation goes to the popup once that choice is right. The layout fields sit beside the text
 * because the room needed depends on its length, so a reworded entry may need new ones. Figures
 * such as the peak of 17,848 in year 235 are plain text, which a change to the model does not
 * reach.
 */
#include <array>

#include "common/scene_names.h"
#include "puzzles/puzzles.h"

namespace quorvane {

// A popup of height 1 has room for eight lines of about 30 letters.
std::span<const Puzzle> allPuzzles() {
  // Built on the first call and kept until the program ends, so the references that screens hold
  // into it stay valid. An entry beyond `puzzleCount` does not compile, but one too few leaves a
  // last entry with a null question and no options. `rightOption` goes by position: in the second
  // puzzle 2 means "Six". Options that say "of the above" rely on the order too. Tighter rows make
  // room for long questions: with four options, a `rowSpacing` of 0.115 puts the last row 0.46 of
  // the height below the starting point, where the default 0.12 gives 0.48.
  static const std::array<Puzzle, puzzleCount> puzzles = {{
      {.question = "A new-found island adds 50,000 trees a year to the Resource Capacity. Will "
                   "the population still collapse?",
       .options = {"Yes", "No", "Can't say"},
       .rightOption = 0,
       .explanation = "More trees only buy time. The population grows into the new limit, peaks "
                      "at 17,848 in year 235, and crashes as before. The cause is how people and "
                      "trees act on each other, not the island's size."},

      {.question = "A feedback loop is a chain of causes that comes back to where it began. How "
                   "many does the model have?",
       .options = {"Three", "Eleven", "Six", "Two"},
       .rightOption = 2,
       .explanation = "Three big loops run through stress, one by way of each multiplier. Three "
                      "small ones show when you zoom in: population and births, population and "
                      "deaths, and tree capacity and its degradation.",
       .rowSpacing = 0.13},

      {.question = "Fearing a collapse, many islanders learn to live on fewer trees, and demand "
                   "per person falls. What will follow?",
       .options = {"The collapse will occur later", "More people can be supported on the island",
                   "Both of the above", "The collapse will be avoided"},
       .rightOption = 2,
       .explanation = "When each person needs less, the same trees keep more people going for "
                      "longer. But no loop has changed. The population still grows until stress "
                      "passes 1, the land still wears out, and the collapse still comes.",
       .popupHeight = 1.1,
       .rowSpacing = 0.11,
       .labelWidth = 0.6},

      {.question = "Stress on the island climbs from 0 all the way to 2. Which of these happens "
                   "along with it?",
       .options = {"The Birth Rate decreases", "The Mortality Rate rises",
                   "The Degradation Rate rises", "All of the above"},
       .rightOption = 3,
       .explanation = "Stress pulls three levers at once. At a stress of 2 the birth multiplier is "
                      "down to 0, the mortality multiplier is up to 5, and the degradation "
                      "multiplier has reached its maximum of 1."},

      {.question = "One loop links stress, the degradation multiplier, the degradation rate and "
                   "tree capacity. What kind of loop is it?",
       .options = {"A reinforcing loop", "A balancing loop", "Both reinforcing and balancing",
                   "Can't say"},
       .rightOption = 0,
       .explanation = "Stress above 1 raises the multiplier, which speeds up degradation, which "
                      "shrinks the tree capacity, which raises stress again. Each lap strengthens "
                      "the next, so the loop is reinforcing."},

      {.question = "Halve the Fractional Death Rate, and cut the Fractional Birth Rate by a "
                   "quarter. When does the big fall come?",
       .options = {"Much earlier than in the baseline run", "Much later than in the baseline run",
                   "Roughly around the same time as the baseline run", "Can't say"},
       .rightOption = 2,
       .explanation = "Growth depends on the gap between the two rates. 0.02 minus 0.01, or 0.015 "
                      "minus 0.005: the gap is the same! The multipliers only nudge the peak from "
                      "year 194 to 200. The fall is a little slower, so the summary calls it a "
                      "decline, yet just 8 people are left.",
       .popupHeight = 1.3,
       .rowSpacing = 0.115,
       .firstRowLift = 0.06},

      {.question = "A marvellous invention brings the fractional degradation rate down to 0% a "
                   "year. Will the population still collapse?",
       .options = {"No", "Yes", "Can't say"},
       .rightOption = 0,
       .explanation = "With no degradation the tree capacity never shrinks, so the loop that drove "
                      "the collapse is broken. The population grows until stress brings births "
                      "down to match deaths, and settles at 12,665. Life is lean there, but it "
                      "lasts.",
       .popupHeight = 1.25},
  }};
  // The span only points at the static array and owns nothing, so calling again is cheap. Its
  // index operator does not have to check the range.
  return puzzles;
}

}  // namespace quorvane
