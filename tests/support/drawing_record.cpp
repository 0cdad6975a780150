/*
 * Turns the canvas calls of a frame into lines of text that can be compared between runs. Each
 * drawing call is converted to screen pixels with the current transform, checked against the clips
 * in force and added to the lines, except that circles wait in a buffer until a call of another
 * kind, another look or take() ends their run. Other lines go through write(), which empties that
 * buffer first and so keeps the order of the calls. The tour drives one app through its stops and
 * stores one such frame under each stop's name.
 */
#include "support/drawing_record.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "common/sprite_sheets.h"
#include "support/record_words.h"
#include "support/tour.h"

namespace quorvane {
namespace {

using namespace recordWords;

/// A line of more points than this is told by its ends and a digest.
constexpr std::size_t pointsListed = 12;
/// A run of more circles of one look than this is one line of dots.
constexpr std::size_t circlesListed = 2;

/// To a tenth, and without the tenth when it is nought.
std::string tenth(double value) {
  // Rounding comes first and the sign is put back last, so -0.3 gives -3 tenths and "-0.3", while
  // -0.04 gives plain "0".
  const long tenths = std::lround(value * 10);
  std::string text = std::to_string(std::labs(tenths) / 10);
  if (tenths % 10 != 0) text += '.' + std::to_string(std::labs(tenths) % 10);
  return tenths < 0 ? '-' + text : text;
}

// Parts that would not show are left out. Each part brings its own leading space, so the result
// can be appended as it is, even when empty.
std::string paintOf(const Paint& paint, double scale) {
  std::string text = paint.fill.alpha > 0 ? ' ' + hex(paint.fill) : "";
  if (paint.stroke.alpha > 0 && paint.strokeWidth > 0) {
    text += " outline " + hex(paint.stroke) + " width " + tenth(paint.strokeWidth * scale);
  }
  return text;
}

Box intersection(const Box& one, const Box& other) {
  const Point min = {std::max(one.left, other.left), std::max(one.top, other.top)};
  // For boxes that do not meet, the far corner is raised to the near one: spans 0 to 10 and 20 to
  // 30 give 20 to 20, a width of zero and not a negative one.
  const Point max = {std::min(one.right(), other.right()), std::min(one.bottom(), other.bottom())};
  return Box::between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

// Needs at least one point, since it starts from the first.
Box around(std::span<const Point> points) {
  Box box{points.front().x, points.front().y};
  for (const Point point : points) box = box.united({point.x, point.y});
  return box;
}

/// A short word for a long list of places, which changes if any of them moves by a pixel.
std::string digestOf(const std::vector<Point>& points) {
  // An FNV-1a hash over the written places, so it depends on their order, and a shift that rounds
  // to the same pixels leaves it alone. The space keeps neighbouring places apart, and the
  // unsigned product wraps by definition.
  std::uint32_t hash = 2166136261U;
  for (const Point point : points) {
    for (const char letter : place(point) + ' ') {
      hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
  }
  std::ostringstream text;
  text << std::hex << std::setfill('0') << std::setw(8) << hash;
  return text.str();
}

std::string inQuotes(std::string_view words) {
  return '"' + std::string(words) + '"';
}

/// How a transform turns, mirrors and scales what it draws.
struct Placing {
  // In whole degrees, from -179 to 180.
  long turn;
  bool mirrored;
  double xScale;
  double yScale;
};

// The turn is that of the x axis, and a negative determinant means mirrored. A plain left-to-right
// flip (a = -1, d = 1) therefore reads as "turned 180 mirrored".
Placing placingOf(const Matrix& m) {
  long turn = std::lround(std::atan2(m.b, m.a) * 180 / std::numbers::pi);
  // atan2 gives -180 or 180 for the same direction, depending on the sign of a zero, so both are
  // written one way.
  if (turn == -180) turn = 180;
  return {turn, m.a * m.d - m.b * m.c < 0, std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

std::string turned(const Placing& placing) {
  return (placing.turn != 0 ? " turned " + std::to_string(placing.turn) : "") +
         (placing.mirrored ? " mirrored" : "");
}

/// The descriptor of a sheet lies beside it: "images/modelVisualsA800.png" is described by
/// "images/modelVisualsDataA800.json". Empty for a file that is not named as a sheet is.
std::filesystem::path descriptorOf(const std::string& file) {
  std::string stem = std::filesystem::path(file).replace_extension().string();
  std::size_t density = stem.size();
  while (density > 0 && std::isdigit(static_cast<unsigned char>(stem[density - 1]))) --density;
  // No digits at the end, or nothing before them, means no sheet. This also keeps the index below
  // from going under zero.
  if (density == stem.size() || density == 0) return {};
  std::size_t family = density;
  // One capital before the digits stays behind the inserted word; without one, "images/plot800"
  // would become "images/plotData800".
  if (std::isupper(static_cast<unsigned char>(stem[family - 1]))) --family;
  stem.insert(family, "Data");
  return std::filesystem::path(QUORVANE_RESOURCE_DIR) / (stem + ".json");
}

// Text as the key spares the lookup from comparing floating-point boxes exactly.
std::string sourceKey(const Box& source) {
  return place(source);
}

}  // namespace

ScreenLines DrawingRecorder::take() {
  // Circles still waiting belong to this batch and would otherwise turn up in the next.
  endDots();
  return std::exchange(lines_, {});
}

void DrawingRecorder::write(std::string line) {
  endDots();
  lines_.push_back(std::move(line));
}

// Sizes are measured along the box's own sides, so a 10 by 4 box turned by 90 degrees is still
// written as 10x4.
std::string DrawingRecorder::placed(const Box& box) const {
  const Placing placing = placingOf(transform_);
  const Point corner = transform_.apply(Point{box.left, box.top});
  return place(corner) + ' ' + whole(box.width * placing.xScale) + 'x' +
         whole(box.height * placing.yScale) + turned(placing);
}

std::string DrawingRecorder::cut(const Box& extent) const {
  return cutOnScreen(transform_.apply(extent));
}

std::string DrawingRecorder::cutOnScreen(const Box& onScreen) const {
  if (reach_.empty()) return "";
  // The last entry is already narrowed by the clips outside it, so it alone needs checking.
  const Box& reach = reach_.back();
  if (!onScreen.overlaps(reach)) return " clipped away";
  const Box seen = intersection(onScreen, reach);
  // Half a pixel of loss on each axis is let pass: of a width of 100, 99.6 seen counts as whole
  // and 99.4 as cut.
  const bool whole = seen.width >= onScreen.width - 0.5 && seen.height >= onScreen.height - 0.5;
  return whole ? "" : " cut to " + place(seen);
}

std::string DrawingRecorder::frameName(const std::string& file, const Box& source) {
  auto known = frames_.find(file);
  if (known == frames_.end()) {
    std::map<std::string, std::string> names;
    if (const std::filesystem::path descriptor = descriptorOf(file);
        !descriptor.empty() && std::filesystem::exists(descriptor)) {
      std::ifstream stream(descriptor);
      const SheetDescriptor sheet(nlohmann::json::parse(stream), file);
      for (const Frame& frame : sheet.getSheet().frames) {
        names[sourceKey(frame.source)] = frame.name;
      }
    }
    // A file without a descriptor is stored too, with no names, so the disk is searched once for
    // each file.
    known = frames_.emplace(file, std::move(names)).first;
  }
  if (const auto named = known->second.find(sourceKey(source)); named != known->second.end()) {
    return ' ' + named->second;
  }
  const Size size = ruler_.imageSize(file);
  // Without a name, a source that covers the whole image adds nothing, and any other is written
  // out as a box.
  if (source.left == 0 && source.top == 0 && source.size() == size) return "";
  return " [" + place(source) + ']';
}

void DrawingRecorder::endDots() {
  if (dots_.empty()) return;
  // The buffer is emptied before anything is written. The clip text below uses the clips in force
  // now, which are still those the circles were drawn under, because pushClip and popClip call
  // write() before they change them.
  const std::vector<Dot> run = std::exchange(dots_, {});
  if (run.size() <= circlesListed) {
    for (const Dot& dot : run) {
      lines_.push_back("circle at " + place(dot.center) + ' ' + dotsLook_ +
                       cutOnScreen(Box{dot.center.x, dot.center.y}.grown(dot.radius)));
    }
    return;
  }
  std::vector<Point> centers;
  Box extent = Box{run.front().center.x, run.front().center.y}.grown(run.front().radius);
  for (const Dot& dot : run) {
    centers.push_back(dot.center);
    extent = extent.united(Box{dot.center.x, dot.center.y}.grown(dot.radius));
  }
  lines_.push_back("dots " + std::to_string(run.size()) + ' ' + dotsLook_ + " within " +
                   place(extent) + " digest " + digestOf(centers) + cutOnScreen(extent));
}

void DrawingRecorder::clear(Color color) {
  write("clear " + hex(color));
}

void DrawingRecorder::setTransform(const Matrix& transform) {
  // Waiting circles need no flush here, as their places and radii are already in screen pixels.
  transform_ = transform;
}

void DrawingRecorder::pushClip(const Box& box) {
  // Must come before the new clip is added, or circles drawn earlier would be reported as cut by
  // it.
  write("clip " + placed(box));
  const Box onScreen = transform_.apply(box);
  // Each entry is the overlap with the one before, so popping it brings back the outer reach
  // unchanged.
  reach_.push_back(reach_.empty() ? onScreen : intersection(reach_.back(), onScreen));
}

void DrawingRecorder::popClip() {
  write("end clip");
  if (reach_.empty()) throw std::logic_error("a clip is ended that was never begun");
  reach_.pop_back();
}

void DrawingRecorder::drawRectangle(const Box& box, double cornerRadius, const Paint& paint) {
  const Placing placing = placingOf(transform_);
  // One factor for lengths that have no direction: the geometric mean, so scales of 4 and 1 give
  // 2.
  const double scale = std::sqrt(placing.xScale * placing.yScale);
  const std::string fill = paint.fill.alpha > 0 ? ' ' + hex(paint.fill) : "";
  // The fill is written apart from the outline so that the radius can stand between them. Half the
  // stroke lies outside the box, hence the grown extent for the clips.
  write("rectangle " + placed(box) + fill +
        (cornerRadius > 0 ? " radius " + tenth(cornerRadius * scale) : "") +
        paintOf({transparent, paint.stroke, paint.strokeWidth}, scale) +
        cut(box.grown(paint.strokeWidth / 2)));
}

void DrawingRecorder::drawCircle(Point center, double radius, const Paint& paint) {
  const Placing placing = placingOf(transform_);
  const double scale = std::sqrt(placing.xScale * placing.yScale);
  const std::string look = "radius " + tenth(radius * scale) + paintOf(paint, scale);
  // The old run has to be written before the look is replaced, since endDots() uses the stored
  // look for its lines. Looks are compared as text, so radii that round to the same tenth share a
  // run.
  if (look != dotsLook_) endDots();
  dotsLook_ = look;
  dots_.push_back({transform_.apply(center), radius * scale + paint.strokeWidth * scale / 2});
}

void DrawingRecorder::drawLine(std::span<const Point> points, Color color, double width) {
  const Placing placing = placingOf(transform_);
  std::vector<Point> onScreen;
  for (const Point point : points) onScreen.push_back(transform_.apply(point));
  std::string line = "line " + hex(color) + " width " +
                     tenth(width * std::sqrt(placing.xScale * placing.yScale)) + ':';
  if (onScreen.size() <= pointsListed) {
    for (const Point point : onScreen) line += ' ' + place(point);
  } else {
    line += ' ' + std::to_string(onScreen.size()) + " points from " + place(onScreen.front()) +
            " to " + place(onScreen.back()) + " within " + place(around(onScreen)) + " digest " +
            digestOf(onScreen);
  }
  // Takes the untransformed points, because cut() applies the transform itself. A line without
  // points has no extent to test.
  if (!points.empty()) line += cut(around(points).grown(width / 2));
  write(std::move(line));
}

void DrawingRecorder::drawText(std::string_view text, Font font, double size, Point origin,
                               Color color) {
  const Placing placing = placingOf(transform_);
  const FontMetrics metrics = ruler_.fontMetrics(font);
  // The origin is on the baseline, so the box begins one ascent above it. The ruler's measures are
  // for size 1 and are multiplied by the font size.
  const Box extent = {origin.x, origin.y - metrics.ascent * size,
                      ruler_.textWidth(text, font) * size,
                      (metrics.ascent + metrics.descent) * size};
  write("text " + inQuotes(text) + ' ' + std::string(fontName(font)) + ' ' +
        tenth(size * placing.yScale) + " at " + place(transform_.apply(origin)) + ' ' + hex(color) +
        turned(placing) + cut(extent));
}

void DrawingRecorder::drawImage(const std::string& file, const Box& source, const Box& target,
                                Color tint) {
  const std::string shortName = std::filesystem::path(file).filename().string();
  // The full path finds the frame and its descriptor, but only the file name is written.
  write("image " + shortName + frameName(file, source) + ' ' + placed(target) +
        (tint == white ? "" : " tint " + hex(tint)) + cut(target));
}

ScreenLines describeDrawing(StageDriver& driver, Canvas& ruler) {
  DrawingRecorder recorder(ruler);
  driver.engine().drawFrame(recorder);
  return recorder.take();
}

std::filesystem::path drawingFolder(const RecordedBuild& build) {
  return std::filesystem::path(QUORVANE_DRAWING_DIR) / build.name;
}

ScreenRecord recordDrawingTour(const RecordedBuild& build) {
  ScreenRecord record;
  Driver driver({phone, build.device, newUser});
  CairoCanvas ruler(QUORVANE_RESOURCE_DIR, driver.size());
  const TourStop take = [&](const std::string& name) {
    // Drops everything up to the first dot, so "04.menu" is stored as "menu". A name without a dot
    // is kept whole, because npos + 1 wraps to 0.
    const std::string stop = name.substr(name.find('.') + 1);
    if (!record.emplace(stop, describeDrawing(driver, ruler)).second) {
      throw std::logic_error("the tour stops twice at " + stop);
    }
  };
  // The parts share one driver, so each starts from the state the one before left, and their order
  // affects the record.
  tourShell(driver, take);
  tourStory(driver, take);
  tourPuzzles(driver, take);
  tourSecondVisits(driver, take);
  return record;
}

}  // namespace quorvane
