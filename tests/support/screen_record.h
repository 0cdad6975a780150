// What the screen shows at one moment, written as the record of the screens keeps it: a line for
// each thing that a pupil can see or press, so that a change to the screen reads as a list of what
// changed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/driver.h"

namespace quorvane {

using ScreenLines = std::vector<std::string>;

/// Picks the things that a description takes in.
using ScreenPart = std::function<bool(const Node&)>;

/// Of each thing on a screen that opaque boxes wholly hide, its line as it would read, and the line
/// of the box that hides the most of it. The record leaves these things out; this only tells a
/// reviewer where one went.
using Covered = std::map<std::string, std::string>;

/// In this order: the graph panel, its chosen tab and axis, and the time label, where they are in
/// view; the stage's background; every text, picture and drawn shape that a pupil can make out,
/// back to front; and every place that a press reaches, in reading order. See `describeStage`.
/// With `part`, only what that picks, and neither the graph nor the background.
ScreenLines describeScreen(Driver& driver, const ScreenPart& part = {}, Covered* covered = nullptr);

/// What is drawn and what takes a press, on any stage.
///
/// Each thing drawn comes after everything that it is drawn over; things that do not overlap are
/// in reading order. A thing is left out where a pupil cannot make it out: wholly outside the clips
/// of its groups or the screen, or under opaque boxes drawn after it. One that shows in part says
/// "cut to" its part within the clips, or "partly covered". Places are in whole pixels: a text's, a
/// rectangle's and a press's are its top left corner and its size, a picture's its centre and its
/// size.
///
/// A press is found by pressing: at a point of each part of the screen where a press meets the same
/// listeners, a copy of the test's process presses in earnest, and `Input` says what holds the
/// touch; the tap that it would end in goes to what takes it, where that lies in front. The app
/// here is left as it was. Each that takes presses is named by what a pupil sees of it, and placed
/// by the box of the part of the screen where it takes them: a button's hit area, which hands it
/// its touches, counts as the button. One that takes only part of its box says "round" for a
/// circle, and else how much it covers; one that something in front takes in part says "partly
/// blocked". Where `Input` offers a press to other listeners than those of what is shown there, as
/// it would if a hidden node took presses, a line says where. While one screen gives way to
/// another, no press is listed.
ScreenLines describeStage(StageDriver& driver, const ScreenPart& part = {},
                          Covered* covered = nullptr);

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

/// So that a test's name and its failure give the build by name.
inline void PrintTo(const RecordedBuild& build, std::ostream* out) {
  *out << build.name;
}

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
  /// What opaque boxes hide on each screen.
  std::map<std::string, Covered> covered;
};

TourRecord recordTour(const RecordedBuild& build);

ScreenRecord readRecord(const std::filesystem::path& folder);
/// Replaces whatever the folder held.
void writeRecord(const std::filesystem::path& folder, const ScreenRecord& record);

/// So many lines of change are told, and the rest counted, so that a reviewer reads them at once.
inline constexpr std::size_t linesOfChangeTold = 120;

/// What `actual` shows that `expected` does not ("+") and the other way round ("-"), and what only
/// moved in the order (">"), with the line that it now follows. A thing that went where a box of
/// `actual` now hides it says so, and names the box. A change that several screens share is told
/// once, under the names of them all; of a plot's dots, only those that moved are told ("~").
/// Beyond `lineLimit` lines, the rest is counted. Empty if they agree.
std::string describeDifferences(const ScreenRecord& expected, const ScreenRecord& actual,
                                const std::map<std::string, Covered>& covered = {},
                                std::size_t lineLimit = linesOfChangeTold);

/// The same for two visits of one screen.
std::string describeDifferences(const ScreenLines& expected, const ScreenLines& actual,
                                const Covered& covered = {},
                                std::size_t lineLimit = linesOfChangeTold);

}  // namespace quorvane
