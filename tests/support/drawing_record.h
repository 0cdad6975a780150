// What the engine asks the canvas to draw, one line for each call, in screen pixels. The record of
// the screens says what each scene holds; this says what is drawn from it, so that a change in how
// the engine draws a text's rows, a trimmed frame, a turn, a tint or a clip reads as a diff too.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "support/screen_record.h"

namespace quorvane {

/// A canvas that writes down each call that draws, and leaves the measuring to another canvas. It
/// draws nothing itself, so that a record of the whole tour takes no longer than the tour.
///
/// The lines, in the order of the calls: "clear" and its colour; "clip" and the box that it
/// confines drawing to, then "end clip"; each "text" row with its words, font, size, the point
/// where its baseline begins and its colour; each "image" with its file, its frame by the name that
/// the sheet's descriptor gives it (else the source box, or nothing for the whole file), its target
/// box, turn and tint; each "rectangle", "circle" and "line" with its paint. A box is the point
/// where its own top left corner lands and its size along its own sides, followed by its turn
/// where it has one. A thing that the clips in force do not wholly take in says "cut to" the part
/// that they leave, or "clipped away". Places are whole pixels; sizes, radii and widths a tenth.
/// So that the lines stay readable, a run of circles of one look, such as a plot's dots, is one
/// "dots" line with their count, the box around them and a digest of their places, and a line of
/// many points gives its ends, its box and a digest.
class DrawingRecorder final : public Canvas {
 public:
  explicit DrawingRecorder(Canvas& ruler) : ruler_(ruler) {}

  /// The lines written since the last call, which start afresh.
  ScreenLines take();

  void clear(Color color) override;
  void setTransform(const Matrix& transform) override;
  void pushClip(const Box& box) override;
  void popClip() override;
  void drawRectangle(const Box& box, double cornerRadius, const Paint& paint) override;
  void drawCircle(Point center, double radius, const Paint& paint) override;
  void drawLine(std::span<const Point> points, Color color, double width) override;
  void drawText(std::string_view text, Font font, double size, Point origin, Color color) override;
  void drawImage(const std::string& file, const Box& source, const Box& target,
                 Color tint) override;

  double textWidth(std::string_view text, Font font) override {
    return ruler_.textWidth(text, font);
  }
  FontMetrics fontMetrics(Font font) override { return ruler_.fontMetrics(font); }
  Size imageSize(const std::string& file) override { return ruler_.imageSize(file); }

 private:
  /// A circle on the screen, with its stroke.
  struct Dot {
    Point center;
    double radius;
  };

  /// The box as drawn under the transform: its corner, its size and its turn.
  std::string placed(const Box& box) const;
  /// Nothing if the clips in force take in the whole of what covers `extent` locally.
  std::string cut(const Box& extent) const;
  std::string cutOnScreen(const Box& onScreen) const;
  /// What a frame of the file is called.
  std::string frameName(const std::string& file, const Box& source);
  void write(std::string line);
  /// Writes the run of dots that waits for a call of another kind or look.
  void endDots();

  Canvas& ruler_;
  Matrix transform_;
  /// For each clip in force, where drawing may reach within it and all before it, on the screen.
  std::vector<Box> reach_;
  std::string dotsLook_;
  std::vector<Dot> dots_;
  /// Of each sheet, its frames' names by their source box; empty for a file that is no sheet.
  std::map<std::string, std::map<std::string, std::string>> frames_;
  ScreenLines lines_;
};

/// One frame of the stage, as the recorder writes it. `ruler` measures.
ScreenLines describeDrawing(StageDriver& driver, Canvas& ruler);

/// Where the drawing record of a build is kept in the source tree.
std::filesystem::path drawingFolder(const RecordedBuild& build);

/// A frame at each stop of the whole tour on one build, by the name of its stop, as the record of
/// the screens names them.
ScreenRecord recordDrawingTour(const RecordedBuild& build);

}  // namespace quorvane
