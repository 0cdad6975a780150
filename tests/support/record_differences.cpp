// The differences between two records, told so that a reviewer reads them in a minute.
#include <algorithm>
#include <map>
#include <sstream>

#include "support/screen_record.h"

namespace quorvane {
namespace {

/// How many points and characters are told before the rest is counted.
constexpr std::size_t pointsTold = 10;
constexpr std::size_t charactersTold = 300;
/// The width of a list of screens, which goes on over as many lines as it takes.
constexpr std::size_t namesWidth = 100;

using Matches = std::vector<std::vector<int>>;

/// The lengths of the longest common sequences of every pair of tails.
template <class T>
Matches commonTails(const std::vector<T>& one, const std::vector<T>& other) {
  Matches common(one.size() + 1, std::vector<int>(other.size() + 1, 0));
  for (std::size_t i = one.size(); i-- > 0;) {
    for (std::size_t j = other.size(); j-- > 0;) {
      common[i][j] = one[i] == other[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  return common;
}

/// What went and what came in each stretch between two things that the sequences share, and where
/// in the new sequence what came begins.
template <class T>
struct Change {
  std::vector<T> gone;
  std::vector<T> come;
  std::size_t at = 0;
};

template <class T>
std::vector<Change<T>> changesBetween(const std::vector<T>& expected,
                                      const std::vector<T>& actual) {
  const Matches common = commonTails(expected, actual);
  std::vector<Change<T>> changes;
  bool open = false;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < expected.size() || j < actual.size()) {
    if (i < expected.size() && j < actual.size() && expected[i] == actual[j]) {
      open = false;
      ++i;
      ++j;
      continue;
    }
    if (!open) changes.push_back({.at = j});
    open = true;
    if (j < actual.size() && (i == expected.size() || common[i][j + 1] >= common[i + 1][j])) {
      changes.back().come.push_back(actual[j++]);
    } else {
      changes.back().gone.push_back(expected[i++]);
    }
  }
  return changes;
}

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t index = 0; index < std::min(items.size(), pointsTold); ++index) {
    text += ' ' + items[index];
  }
  if (items.size() > pointsTold)
    text += " and " + std::to_string(items.size() - pointsTold) + " more";
  return text;
}

std::vector<std::string> pointsOf(const std::string& dots) {
  std::vector<std::string> points;
  std::istringstream words(dots.substr(dots.find(':') + 1));
  for (std::string point; words >> point;) points.push_back(point);
  return points;
}

/// Of two lines of a plot's dots with the same look, the dots that moved, came or went.
std::string dotsMoved(const std::string& was, const std::string& is) {
  const std::vector<std::string> before = pointsOf(was);
  const std::vector<std::string> after = pointsOf(is);
  std::vector<std::string> moved;
  std::vector<std::string> come;
  std::vector<std::string> gone;
  for (const Change<std::string>& change : changesBetween(before, after)) {
    const std::size_t paired = std::min(change.gone.size(), change.come.size());
    for (std::size_t index = 0; index < paired; ++index) {
      moved.push_back(change.gone[index] + "->" + change.come[index]);
    }
    come.insert(come.end(), change.come.begin() + static_cast<long>(paired), change.come.end());
    gone.insert(gone.end(), change.gone.begin() + static_cast<long>(paired), change.gone.end());
  }
  std::string text = "~ " + is.substr(0, is.find(':')) + ':';
  std::vector<std::string> parts;
  if (!moved.empty()) {
    parts.push_back(' ' + std::to_string(moved.size()) + " of " + std::to_string(after.size()) +
                    " moved:" + listed(moved));
  }
  if (!come.empty()) parts.push_back(' ' + std::to_string(come.size()) + " more:" + listed(come));
  if (!gone.empty()) parts.push_back(' ' + std::to_string(gone.size()) + " fewer:" + listed(gone));
  for (std::size_t index = 0; index < parts.size(); ++index)
    text += (index ? ";" : "") + parts[index];
  return text;
}

std::string shortened(const std::string& line, std::size_t told = charactersTold) {
  if (line.size() <= told) return line;
  return line.substr(0, told) + " ... (" + std::to_string(line.size() - told) + " more characters)";
}

/// The look of a plot's dots, which a line of dots begins with; empty for any other line.
std::string dotsLook(const std::string& line) {
  return line.starts_with("dots ") ? line.substr(0, line.find(':')) : "";
}

/// The line of the box that now hides a thing whose line went, if one does. The line that went may
/// have told that the thing was cut or partly covered.
const std::string* coverOf(const Covered& covered, const std::string& line) {
  for (const std::string& thing : {line, line.substr(0, line.rfind(" partly covered")),
                                   line.substr(0, line.rfind(" cut to "))}) {
    if (const auto found = covered.find(thing); found != covered.end()) return &found->second;
  }
  return nullptr;
}

/// Each change as its lines: "- " what went, with the box that now covers it, "~ " dots that moved,
/// "+ " what came, and "> " what only moved, where it came, with the line that it now follows.
std::vector<std::string> describeChanges(const ScreenLines& expected, const ScreenLines& actual,
                                         const Covered& covered) {
  const std::vector<Change<std::string>> changes = changesBetween(expected, actual);
  // A line that went from one place and came to another, once for each time that it did.
  std::map<std::string, int> gone;
  for (const Change<std::string>& change : changes) {
    for (const std::string& line : change.gone) {
      if (dotsLook(line).empty()) ++gone[line];
    }
  }
  std::map<std::string, int> moved;
  for (const Change<std::string>& change : changes) {
    for (const std::string& line : change.come) {
      if (const auto went = gone.find(line); went != gone.end() && went->second > 0) {
        --went->second;
        ++moved[line];
      }
    }
  }
  std::map<std::string, int> movedAway = moved;
  const auto takeMover = [](std::map<std::string, int>& movers, const std::string& line) {
    const auto mover = movers.find(line);
    if (mover == movers.end() || mover->second == 0) return false;
    --mover->second;
    return true;
  };

  std::vector<std::string> described;
  for (const Change<std::string>& change : changes) {
    std::string text;
    std::vector<bool> told(change.come.size(), false);
    for (const std::string& line : change.gone) {
      if (takeMover(movedAway, line)) continue;
      const std::string look = dotsLook(line);
      std::size_t same = 0;
      while (same < change.come.size() &&
             (told[same] || look.empty() || dotsLook(change.come[same]) != look)) {
        ++same;
      }
      if (same < change.come.size()) {
        text += "  " + shortened(dotsMoved(line, change.come[same])) + '\n';
        told[same] = true;
      } else {
        text += "  - " + shortened(line) + '\n';
        if (const std::string* cover = coverOf(covered, line)) {
          text += "    now covered by " + shortened(*cover, 80) + '\n';
        }
      }
    }
    for (std::size_t index = 0; index < change.come.size(); ++index) {
      if (told[index]) continue;
      const std::string& line = change.come[index];
      if (!takeMover(moved, line)) {
        text += "  + " + shortened(line) + '\n';
        continue;
      }
      const std::size_t place = change.at + index;
      text += "  > " + shortened(line) + "\n    now " +
              (place == 0 ? std::string("first") : "after " + shortened(actual[place - 1], 80)) +
              '\n';
    }
    if (!text.empty()) described.push_back(std::move(text));
  }
  return described;
}

/// Every screen, over lines of no more than `namesWidth`.
std::string namesOf(const std::vector<std::string>& stops) {
  std::string names;
  std::size_t lineStart = 0;
  for (std::size_t index = 0; index < stops.size(); ++index) {
    const std::string name = stops[index] + (index + 1 == stops.size()   ? ""
                                             : index + 2 == stops.size() ? " and"
                                                                         : ",");
    if (index > 0) {
      const bool fits = names.size() - lineStart + 1 + name.size() <= namesWidth;
      names += fits ? " " : "\n";
      if (!fits) lineStart = names.size();
    }
    names += name;
  }
  return names;
}

/// Tells each group, a header and its lines, until the limit, and counts what is left out.
std::string told(const std::vector<std::pair<std::string, std::string>>& groups,
                 std::size_t lineLimit) {
  std::string text;
  std::size_t lines = 0;
  std::size_t leftLines = 0;
  bool leftOut = false;
  for (const auto& [header, body] : groups) {
    const auto count = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
    const std::size_t headerLines =
        header.empty()
            ? 0
            : 1 + static_cast<std::size_t>(std::count(header.begin(), header.end(), '\n'));
    if (lines + count + std::max<std::size_t>(headerLines, 1) > lineLimit) {
      leftLines += count;
      leftOut = true;
      continue;
    }
    text += header.empty() ? body : header + ":\n" + body;
    lines += count + headerLines;
  }
  if (leftOut) {
    text += "... left out: " + std::to_string(leftLines) + " more lines of change\n";
  }
  return text;
}

}  // namespace

std::string describeDifferences(const ScreenLines& expected, const ScreenLines& actual,
                                const Covered& covered, std::size_t lineLimit) {
  std::vector<std::pair<std::string, std::string>> groups;
  for (std::string& change : describeChanges(expected, actual, covered))
    groups.push_back({"", change});
  return told(groups, lineLimit);
}

std::string describeDifferences(const ScreenRecord& expected, const ScreenRecord& actual,
                                const std::map<std::string, Covered>& covered,
                                std::size_t lineLimit) {
  // Each change, with the screens that show it, in the order first seen.
  std::vector<std::pair<std::string, std::vector<std::string>>> changes;
  const auto add = [&](const std::string& change, const std::string& stop) {
    const auto found = std::find_if(changes.begin(), changes.end(),
                                    [&](const auto& each) { return each.first == change; });
    if (found == changes.end()) {
      changes.push_back({change, {stop}});
    } else if (found->second.back() != stop) {
      found->second.push_back(stop);
    }
  };
  for (const auto& [stop, lines] : actual) {
    const auto kept = expected.find(stop);
    if (kept == expected.end()) {
      add("  is new, and not in the record\n", stop);
    } else if (kept->second != lines) {
      const auto hidden = covered.find(stop);
      for (const std::string& change : describeChanges(
               kept->second, lines, hidden == covered.end() ? Covered{} : hidden->second))
        add(change, stop);
    }
  }
  for (const auto& [stop, lines] : expected) {
    if (!actual.contains(stop)) add("  is no longer reached\n", stop);
  }
  // The changes that the same screens show go under one header.
  std::vector<std::pair<std::string, std::string>> groups;
  std::vector<std::vector<std::string>> screens;
  for (const auto& [change, stops] : changes) {
    const auto found = std::find(screens.begin(), screens.end(), stops);
    if (found == screens.end()) {
      screens.push_back(stops);
      groups.push_back({namesOf(stops), change});
    } else {
      groups[static_cast<std::size_t>(found - screens.begin())].second += change;
    }
  }
  return told(groups, lineLimit);
}

}  // namespace quorvane
