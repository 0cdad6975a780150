// What the information screens list.
#pragma once

namespace quorvane {

/// In any order; the screen sorts them.
inline constexpr const char* citations[] = {
    "Diamond, J. (2005). Collapse: How Societies Choose to Fail or Succeed. Viking.",
    "Costanza, R., Graumlich, L. J., & Steffen, W. (Eds.). (2007). Sustainability or Collapse? An "
    "Integrated History and Future of People on Earth. MIT Press.",
    "Meadows, D. H., Randers, J., & Meadows, D. L. (2004). Limits to Growth: The 30-Year Update. "
    "Chelsea Green.",
    "Diamandis, P. H., & Kotler, S. (2012). Abundance: The Future Is Better Than You Think. Free "
    "Press.",
    "McDonough, W., & Braungart, M. (2002). Cradle to Cradle: Remaking the Way We Make Things. New "
    "York: North Point Press.",
    "Turchin, P. (2003). Complex Population Dynamics: A Theoretical/Empirical Synthesis "
    "(Monographs in Population Biology, Vol. 35). Princeton University Press.",
};

// One row of the limitations list. The title is centred on a line at 0.05 of the scale manager's
// `wa` measure, and the body starts at 0.1. Only the body is measured: its wrapped height plus
// 0.15 gives the height of the row, so a body may have any length, while a title long enough to
// wrap would run into the text beneath it. Both fields need a text, and both point at string
// literals, which last as long as the program.
struct Limitation {
  const char* title;
  const char* body;
};

// Shown in this order, unlike the citations. The screen takes its row count from the array, so the
// eleven entries here make eleven rows, and a new one needs no change there. Neighbouring literals
// are joined without a space, hence the blank that ends each unfinished piece; a comma lost
// between title and body would join those two and leave the body null. Several entries describe
// how the model behaves and have to agree with the puzzles' explanations: both say that the land
// wears out once stress passes 1, and that the population levels off when the degradation rate is
// zero.
inline constexpr Limitation limitations[] = {
    {"Highly aggregated",
     "Everyone on the island is lumped into one number, and everything they live on, from fish to "
     "fresh water, is lumped into another that we call trees. That keeps the model small enough to "
     "see whole, but it cannot tell rich from poor, or one shortage from another."},
    {"No real world inputs",
     "This is not a real island, and nothing here was measured on one. The baseline values were "
     "picked because they show growth, overshoot and collapse clearly within 500 years. Trust the "
     "shapes of the curves, not their numbers or dates."},
    {"Non-linear graphical relations",
     "The three multiplier curves were drawn by hand. It is reasonable that shortage means fewer "
     "births, more deaths and more damage, but how steeply is a guess. Other curves, just as "
     "reasonable, would give other runs."},
    {"Ideal renewable resource",
     "Every tree that is cut grows back at once. A real forest needs decades, and that delay lets "
     "people overharvest for a long time before they notice that anything is wrong."},
    {"No non-renewable resources",
     "The islanders use no coal, oil or metal ore: nothing that is gone for good once it is used. "
     "Real societies lean heavily on such things, and face a second kind of limit that this model "
     "leaves out."},
    {"Capacity regeneration",
     "Tree capacity has a way out but no way in. Once lost it stays lost, even after the people "
     "have gone. Real land often heals when it is left alone, and people can help it along by "
     "replanting."},
    {"Stress and degradation",
     "The island takes no harm at all until stress passes 1. In real life there is no such sharp "
     "line: soil washes away and species vanish long before demand outruns supply."},
    {"Stress, births, and deaths",
     "Only a shortage of trees ever changes how often the islanders have children or die. "
     "Medicine, "
     "schooling, wealth, war, disease and personal choice all matter in the real world, and none "
     "of them is here."},
    {"Zero Demand per Person",
     "Slide demand per person to zero and stress stays at zero, so as long as births outnumber "
     "deaths the population grows without end. The sums are right but the result is nonsense: "
     "nobody can live on nothing."},
    {"Zero Fractional Degradation Rate",
     "Slide the degradation rate to zero and the island becomes indestructible, so the population "
     "levels off instead of collapsing. It is a useful experiment, but no real landscape can be "
     "overworked for centuries without harm."},
    {"No gender or age",
     "The model has no children, parents or grandparents, and no women or men. A newborn adds to "
     "next year's births and needs as many trees as anyone else. Real populations answer to change "
     "more slowly, because each generation has to grow up first."},
};

}  // namespace quorvane
