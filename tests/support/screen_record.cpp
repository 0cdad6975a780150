#include "support/screen_record.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "engine/image.h"
#include "engine/text.h"
#include "support/tour.h"
#include "view/diagram.h"

namespace quorvane {
namespace {

std::string whole(double value) {
  return std::to_string(std::lround(value));
}

std::string place(Point point) {
  return whole(point.x) + ',' + whole(point.y);
}

std::string place(const Box& box) {
  return place(Point{box.left, box.top}) + ' ' + whole(box.width) + 'x' + whole(box.height);
}

std::string hex(Color color) {
  std::ostringstream text;
  text << '#' << std::hex << std::setfill('0');
  for (const int channel : {color.red, color.green, color.blue}) text << std::setw(2) << channel;
  if (color.alpha < 1) text << std::dec << '/' << std::setprecision(2) << color.alpha;
  return text.str();
}

/// Nothing is written for an opaque thing, which most are.
std::string opacity(double alpha) {
  if (alpha >= 0.995) return "";
  std::ostringstream text;
  text << " alpha " << std::fixed << std::setprecision(2) << alpha;
  return text.str();
}

std::string inQuotes(std::string_view words) {
  std::string text = "\"";
  for (const char letter : words)
    text += letter == '\n' ? std::string("\\n") : std::string(1, letter);
  return text + '"';
}

/// A text as it is broken into rows.
std::string rowsOf(const Text& text) {
  std::string rows;
  for (const Text::Row& row : text.rows()) rows += (rows.empty() ? "" : " | ") + inQuotes(row.text);
  return rows;
}

/// How the screen turns, mirrors and scales a node.
struct Placing {
  double turn;
  bool mirrored;
  double xScale;
  double yScale;
};

Placing placingOf(const Node& node) {
  const Matrix m = node.toScreen();
  const bool mirrored = m.a * m.d - m.b * m.c < 0;
  double turn = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
  if (std::lround(turn) == -180) turn = 180;
  return {turn, mirrored, std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

std::string turned(const Placing& placing) {
  const long turn = std::lround(placing.turn);
  return (turn != 0 ? " turned " + std::to_string(turn) : "") +
         (placing.mirrored ? " mirrored" : "");
}

std::string nameOf(const Node& node);

std::string nameWithin(const Group& group) {
  for (const auto& child : group.children()) {
    if (std::string name = nameOf(*child); !name.empty()) return name;
  }
  return "";
}

/// The words or the picture by which a pupil knows the node; empty for a plain shape.
std::string nameOf(const Node& node) {
  if (const auto* image = dynamic_cast<const Image*>(&node)) return image->frame().name;
  if (const auto* text = dynamic_cast<const Text*>(&node)) {
    const std::string& words = text->text();
    return inQuotes(words.size() > 40 ? words.substr(0, 37) + "..." : words);
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) return nameWithin(*group);
  return "";
}

/// An unseen area that enlarges a button lies just beneath it.
std::string controlName(const Node& node) {
  if (std::string name = nameOf(node); !name.empty()) return name;
  const Group* parent = node.parent();
  if (!parent) return "area";
  const auto& siblings = parent->children();
  auto self = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& sibling) { return sibling.get() == &node; });
  const auto next = self + 1;
  if (next != siblings.end() && dynamic_cast<const Shape*>(next->get())) {
    if (std::string name = nameOf(**next); !name.empty()) return "area of " + name;
  }
  return "area";
}

void describeShape(const Shape& shape, double alpha, ScreenLines& lines) {
  const Placing placing = placingOf(shape);
  if (const auto* image = dynamic_cast<const Image*>(&shape)) {
    const Frame& frame = image->frame();
    std::string line = "image " + frame.name + " at " +
                       place(shape.toScreen().apply(shape.localBounds().center())) + ' ' +
                       whole(frame.untrimmed.width * placing.xScale) + 'x' +
                       whole(frame.untrimmed.height * placing.yScale);
    line += turned(placing);
    if (shape.fill() != white) line += " tint " + hex(shape.fill());
    lines.push_back(line + opacity(alpha));
    return;
  }
  // What neither fills nor outlines is unseen, such as the area that enlarges a button.
  const Paint& paint = shape.paint();
  const bool outlined = paint.strokeWidth > 0 && paint.stroke.alpha > 0;
  if (paint.fill.alpha <= 0 && !outlined) return;
  const std::string outline = outlined ? " outline " + hex(paint.stroke) + " width " +
                                             whole(paint.strokeWidth * placing.xScale)
                                       : "";
  if (const auto* line = dynamic_cast<const Line*>(&shape)) {
    std::string points;
    for (const Point point : line->points()) points += ' ' + place(shape.toScreen().apply(point));
    lines.push_back("line" + outline + opacity(alpha) + ':' + points);
  } else if (dynamic_cast<const Circle*>(&shape)) {
    const Box box = shape.boundsOnScreen();
    lines.push_back("circle at " + place(box.center()) + " radius " + whole(box.width / 2) + ' ' +
                    hex(shape.fill()) + outline + opacity(alpha));
  } else if (dynamic_cast<const Rectangle*>(&shape)) {
    std::string text = "rectangle " + place(shape.boundsOnScreen());
    text += turned(placing);
    lines.push_back(text + ' ' + hex(shape.fill()) + outline + opacity(alpha));
  }
}

/// A plot's dots, which are many, go on one line: "circle at" is replaced by "dots", and each
/// further dot of the same look adds its place.
void joinDots(ScreenLines& lines) {
  constexpr std::string_view circle = "circle at ";
  const auto placeIn = [&](const std::string& line) {
    return line.substr(circle.size(), line.find(' ', circle.size()) - circle.size());
  };
  ScreenLines joined;
  std::string lastLook;
  for (const std::string& line : lines) {
    if (!line.starts_with(circle)) {
      joined.push_back(line);
      lastLook.clear();
      continue;
    }
    const std::string look = line.substr(line.find(' ', circle.size()));
    if (look != lastLook) {
      joined.push_back(line);
    } else if (joined.back().starts_with("dots")) {
      joined.back() += ' ' + placeIn(line);
    } else {
      joined.back() = "dots" + look + ": " + placeIn(joined.back()) + ' ' + placeIn(line);
    }
    lastLook = look;
  }
  lines = std::move(joined);
}

void describeControls(const Group& group, const Box& screen, const ScreenPart& part,
                      ScreenLines& lines) {
  for (const auto& child : group.children()) {
    const Node& node = *child;
    const bool showsItself = node.isVisible() && node.alpha() > 0;
    if (!showsItself && !node.isHitTestable()) continue;
    const Box box = node.boundsOnScreen();
    if (node.takesInput() && box.overlaps(screen) && (!part || part(node))) {
      lines.push_back("press " + controlName(node) + ' ' + place(box));
    }
    const auto* inner = dynamic_cast<const Group*>(&node);
    if (inner && showsItself && (!inner->clip() || box.overlaps(screen))) {
      describeControls(*inner, screen, part, lines);
    }
  }
}

std::string fileNameOf(const std::string& stop) {
  return stop + ".txt";
}

}  // namespace

ScreenPart pageAndTitles(Driver& driver) {
  const Stage& stage = driver.engine().stage;
  // Behind the screens and overlays lie the zoom sensor and the picture; the panels lie in front.
  const auto& screens = dynamic_cast<const Group&>(*stage.children().at(2)).children();
  const Node* front = screens.back().get();
  const Node* picture = &driver.app().modelView().visualManager.visualsGroup();
  const auto within = [](const Node* node, const Node* group) {
    while (node && node != group) node = node->parent();
    return node != nullptr;
  };
  const auto elements = diagramElements();
  return [=](const Node& node) {
    if (within(&node, front)) return true;
    const auto* text = dynamic_cast<const Text*>(&node);
    if (!text || !within(&node, picture)) return false;
    return std::any_of(elements.begin(), elements.end(), [&](const ElementOptions& element) {
      return text->text() == element.title;
    });
  };
}

ScreenLines describeScreen(Driver& driver, const ScreenPart& part) {
  if (driver.engine().needsFrame()) driver.render();
  const Size size = driver.size();
  const Box screen = Box{0, 0, size.width, size.height}.grown(-0.5);
  const ModelView& view = driver.app().modelView();
  const PlotGroup& plot = view.graphManager.shownPlot();
  const Text& time = view.simController.controlBar().timeLabel();
  ScreenLines lines;
  if (!part) {
    lines.push_back((plot.isShown() && plot.boundsOnScreen().overlaps(screen)
                         ? std::string("graph up, tab ") + plot.yAxisLabel() + ", axis " +
                               inQuotes(plot.yMaxText())
                         : std::string("graph down")) +
                    (time.isShown() ? ", time " + inQuotes(time.text()) : std::string()));
  }

  struct Seen {
    Box box;
    std::string line;
  };
  std::vector<Seen> texts;
  ScreenLines shapes;
  driver.visitShown([&](Node& node, double alpha) {
    if (part && !part(node)) return;
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
      const Box box = text->toScreen().apply(text->writtenBounds());
      const TextStyle& style = text->style();
      const Placing placing = placingOf(*text);
      texts.push_back({box, "text " + rowsOf(*text) + " at " + place(box) + ' ' +
                                std::string(fontName(style.font)) + ' ' +
                                whole(style.size * placing.yScale) + ' ' + hex(text->fill()) +
                                turned(placing) + opacity(alpha)});
    } else if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
      describeShape(*shape, alpha, shapes);
    }
  });
  // Rows from the top, and across each row. A row is what begins within a few pixels of its top.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const Seen& one, const Seen& other) { return one.box.top < other.box.top; });
  for (auto row = texts.begin(); row != texts.end();) {
    const auto end = std::find_if(
        row, texts.end(), [&](const Seen& text) { return text.box.top > row->box.top + 4; });
    std::stable_sort(
        row, end, [](const Seen& one, const Seen& other) { return one.box.left < other.box.left; });
    row = end;
  }
  for (const Seen& text : texts) lines.push_back(text.line);
  joinDots(shapes);
  lines.insert(lines.end(), shapes.begin(), shapes.end());
  describeControls(driver.engine().stage, screen, part, lines);
  return lines;
}

std::filesystem::path recordFolder(const RecordedBuild& build) {
  return std::filesystem::path(QUORVANE_RECORD_DIR) / build.name;
}

TourRecord recordTour(const RecordedBuild& build) {
  TourRecord record;
  Driver driver({phone, build.device, newUser});
  const TourStop take = [&](const std::string& name) {
    const std::string stop = name.substr(name.find('.') + 1);
    if (!record.whole.emplace(stop, describeScreen(driver)).second) {
      throw std::logic_error("the tour stops twice at " + stop);
    }
    // The model view carries over from page to page, forwards and backwards.
    record.comparable[stop] = stop.starts_with("storyScenes.")
                                  ? describeScreen(driver, pageAndTitles(driver))
                                  : record.whole[stop];
  };
  tourShell(driver, take);
  tourStory(driver, take);
  tourPuzzles(driver, take);
  tourSecondVisits(driver, take);
  return record;
}

ScreenRecord readRecord(const std::filesystem::path& folder) {
  ScreenRecord record;
  if (!std::filesystem::is_directory(folder)) return record;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path());
    ScreenLines& lines = record[entry.path().stem().string()];
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }
  return record;
}

void writeRecord(const std::filesystem::path& folder, const ScreenRecord& record) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& [stop, lines] : record) {
    std::ofstream file(folder / fileNameOf(stop));
    for (const std::string& line : lines) file << line << '\n';
  }
}

std::string describeDifferences(const ScreenLines& expected, const ScreenLines& actual) {
  // The longest common sequence of lines; what lies outside it has changed.
  const std::size_t n = expected.size();
  const std::size_t m = actual.size();
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                              : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::string differences;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && expected[i] == actual[j]) {
      ++i;
      ++j;
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      differences += "  + " + actual[j++] + '\n';
    } else {
      differences += "  - " + expected[i++] + '\n';
    }
  }
  return differences;
}

std::string describeDifferences(const ScreenRecord& expected, const ScreenRecord& actual) {
  std::string differences;
  for (const auto& [stop, lines] : actual) {
    const auto kept = expected.find(stop);
    if (kept == expected.end()) {
      differences += stop + " is new\n";
    } else if (kept->second != lines) {
      differences += stop + ":\n" + describeDifferences(kept->second, lines);
    }
  }
  for (const auto& [stop, lines] : expected) {
    if (!actual.contains(stop)) differences += stop + " is no longer reached\n";
  }
  return differences;
}

}  // namespace quorvane
