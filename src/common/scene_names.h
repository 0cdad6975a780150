// The names by which screens reach one another, and the parameters that they hand over.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {
namespace sceneName {

inline constexpr const char* quoteScene = "scenes.quoteScene";
inline constexpr const char* splash = "scenes.splash";
inline constexpr const char* mainMenu = "scenes.mainMenu";
inline constexpr const char* storyContents = "scenes.storyContents";
inline constexpr const char* puzzleMenu = "scenes.puzzleMenu";
inline constexpr const char* infoMenu = "scenes.infoMenu";
inline constexpr const char* referencesScene = "scenes.referencesScene";
inline constexpr const char* limitationsScene = "scenes.limitationsScene";
inline constexpr const char* modelScene = "scenes.modelScene";
inline constexpr const char* resultSummary = "scenes.resultSummary";
inline constexpr const char* popup = "scenes.popup";

inline std::string helpPage(int number) {
  return "scenes.helpScenes.scene" + std::to_string(number);
}

inline std::string storyPage(int chapter, std::string_view page) {
  return ("scenes.storyScenes.chapter" + std::to_string(chapter) + '.').append(page);
}

inline std::string chapterTitle(int chapter) {
  return storyPage(chapter, "titleScene");
}

inline std::string question(int number) {
  return "scenes.puzzleScenes.question" + std::to_string(number);
}

inline std::string questionTitle(int number) {
  return question(number) + "Title";
}

}  // namespace sceneName

/// Both the story contents and the chapters' title pages show these.
inline constexpr const char* chapterTitles[] = {"Once Upon a Now...",   "Building the Model",
                                                "Simulating Collapse",  "In Tech We Trust!",
                                                "Population Planning?", "The Way Forward"};

inline constexpr int puzzleCount = 7;

/// Tells a chapter's title page to move on by itself.
struct ChapterTitleParams {
  bool fromStoryContents = true;
};

struct ModelScreenParams {
  /// Where the model screen's back icon leads instead of the main menu.
  std::string backDestination;
};

}  // namespace quorvane
