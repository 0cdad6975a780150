// The pictures that the app takes from its sheets, by the names of their drawings under art/.
#pragma once

namespace quorvane {

// The key under which `SpriteSheets` keeps a sheet's descriptor. A new value needs a row in
// `familyFiles`; without one, `frame` throws std::out_of_range for its sprites.
enum class SheetFamily {
  icons,
  modelArrows,
  modelVisualsA,
  modelVisualsB,
  modelVisualsC,
  storyVisuals,
  storyVisualsB,
};

// Family and name work together: `frame` looks for the name in that family's descriptor alone, so
// a right name with the wrong family is not found.
struct Sprite {
  SheetFamily family;
  // Must match a key of the descriptor's `frameIndex` letter for letter; a misspelling compiles
  // and throws only when the picture is asked for. The text is not owned, so it must outlive the
  // sprite, as a literal does.
  const char* name;
};

namespace sprite {

// Only the text in quotes takes part in the lookup, not the constant's own name. At a content
// width of 1080 it is sought in images/iconsData1600.json, so a changed text must also change in
// the descriptors of the other size classes.
inline constexpr Sprite backIcon{SheetFamily::icons, "backIcon"};
inline constexpr Sprite cameraIcon{SheetFamily::icons, "cameraIcon"};
inline constexpr Sprite chevron{SheetFamily::icons, "chevron"};
inline constexpr Sprite exitIcon{SheetFamily::icons, "exitIcon"};
inline constexpr Sprite infoIcon{SheetFamily::icons, "infoIcon"};
inline constexpr Sprite pauseIcon{SheetFamily::icons, "pauseIcon"};
inline constexpr Sprite playIcon{SheetFamily::icons, "playIcon"};
inline constexpr Sprite rateIcon{SheetFamily::icons, "rateIcon"};
inline constexpr Sprite resetIcon{SheetFamily::icons, "resetIcon"};
inline constexpr Sprite showGraphIcon{SheetFamily::icons, "showGraphIcon"};
inline constexpr Sprite showHideIcon{SheetFamily::icons, "showHideIcon"};
inline constexpr Sprite slidersIcon{SheetFamily::icons, "slidersIcon"};
inline constexpr Sprite tickIcon{SheetFamily::icons, "tickIcon"};
inline constexpr Sprite whiteChevron{SheetFamily::icons, "whiteChevron"};

inline constexpr Sprite fractBirthToBirth{SheetFamily::modelArrows, "fractBirthToBirth"};
inline constexpr Sprite populationToBirths{SheetFamily::modelArrows, "populationToBirths"};
inline constexpr Sprite populationToConsumption{SheetFamily::modelArrows,
                                                "populationToConsumption"};
inline constexpr Sprite stressToBirthMultiplier{SheetFamily::modelArrows,
                                                "stressToBirthMultiplier"};

inline constexpr Sprite fractionalDegradationRate{SheetFamily::modelVisualsA,
                                                  "fractionalDegradationRate"};
inline constexpr Sprite resourceCapacity{SheetFamily::modelVisualsA, "resourceCapacity"};
inline constexpr Sprite resourceConsumption{SheetFamily::modelVisualsA, "resourceConsumption"};
inline constexpr Sprite stickppl{SheetFamily::modelVisualsA, "stickppl"};

// The family cannot be told from the subject: `birthMultiplier` is on this sheet,
// `degradationMultiplier` on the next.
inline constexpr Sprite birthMultiplier{SheetFamily::modelVisualsB, "birthMultiplier"};
inline constexpr Sprite deathMultiplier{SheetFamily::modelVisualsB, "deathMultiplier"};
inline constexpr Sprite fractionalBirth{SheetFamily::modelVisualsB, "fractionalBirth"};
inline constexpr Sprite fractionalDeath{SheetFamily::modelVisualsB, "fractionalDeath"};

inline constexpr Sprite consumptionByCapacity{SheetFamily::modelVisualsC, "consumptionByCapacity"};
inline constexpr Sprite degradationMultiplier{SheetFamily::modelVisualsC, "degradationMultiplier"};
// The digit is part of the name and not a frame number; where the arrow lies in the sheet is up to
// `frameIndex`.
inline constexpr Sprite flowArrow1{SheetFamily::modelVisualsC, "flowArrow1"};
inline constexpr Sprite flowArrow2{SheetFamily::modelVisualsC, "flowArrow2"};
inline constexpr Sprite flowArrow3{SheetFamily::modelVisualsC, "flowArrow3"};
inline constexpr Sprite resourcePerPerson{SheetFamily::modelVisualsC, "resourcePerPerson"};

inline constexpr Sprite popProj{SheetFamily::storyVisuals, "popProj"};
inline constexpr Sprite popgraph{SheetFamily::storyVisuals, "popgraph"};
inline constexpr Sprite rocket{SheetFamily::storyVisuals, "rocket"};
inline constexpr Sprite techBulb{SheetFamily::storyVisuals, "techBulb"};

// This sheet has a descriptor of its own, so its frame numbers start again from 1.
inline constexpr Sprite plough{SheetFamily::storyVisualsB, "plough"};
inline constexpr Sprite solarPanel{SheetFamily::storyVisualsB, "solarPanel"};

}  // namespace sprite
}  // namespace quorvane
