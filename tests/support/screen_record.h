// What the screen shows at one moment, written as the record of the screens keeps it: a line for
// each thing that a pupil can see or press, so that a change to the screen reads as a list of what
// changed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/driver.h"

namespace quorvane {

using ScreenLines = std::vector<std::string>;

/// Picks the things that a description takes in.
using ScreenPart = std::function<bool(const Node&)>;

/// In this order: the graph panel, its chosen tab and axis, and the time label, where they are in
/// view; every text in reading order; every picture and drawn shape, back to front; and every place
/// that takes a press. Places are in whole pixels: a text's, a rectangle's and a press's are its
/// top left corner and its size, a picture's its centre and its size. With `part`, only what that
/// picks.
ScreenLines describeScreen(Driver& driver, const ScreenPart& part = {});

/// The screen or overlay in front, and the titles on the model picture: what a story page sets up
/// afresh each time it is shown, while the rest of the model view carries over from the page
/// before.
ScreenPart pageAndTitles(Driver& driver);

/// The screens of one tour, by the name of their stop.
using ScreenRecord = std::map<std::string, ScreenLines>;

/// A build whose tour the record holds, in a folder of that name.
struct RecordedBuild {
  const char* name;
  DeviceInfo device;
};

inline constexpr RecordedBuild recordedBuilds[] = {{"android", androidDevice},
                                                   {"chromebook", chromebookDevice}};

/// Where the record of a build is kept in the source tree.
std::filesystem::path recordFolder(const RecordedBuild& build);

/// What a tour of the whole app saw on one build.
struct TourRecord {
  ScreenRecord whole;
  /// As far as a second visit must show what the first did: a story page without the model view
  /// that it carries over.
  ScreenRecord comparable;
};

TourRecord recordTour(const RecordedBuild& build);

ScreenRecord readRecord(const std::filesystem::path& folder);
/// Replaces whatever the folder held.
void writeRecord(const std::filesystem::path& folder, const ScreenRecord& record);

/// What `actual` shows that `expected` does not ("+") and the other way round ("-"), screen by
/// screen; empty if they agree.
std::string describeDifferences(const ScreenRecord& expected, const ScreenRecord& actual);

/// The same for two visits of one screen.
std::string describeDifferences(const ScreenLines& expected, const ScreenLines& actual);

}  // namespace quorvane
