// UTF-8 text, on one line or wrapped to a width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes.h"

namespace quorvane {

enum class Align { left, center, right };

struct TextStyle {
  Font font = Font::roboto;
  double size = 16;
  Color color = black;
  /// Also the width of the text's box. With 0, lines break only at "\n".
  double wrapWidth = 0;
  Align align = Align::center;
};

class Text final : public Shape {
 public:
  struct Row {
    std::string text;
    double width;
  };

  Text(Group& parent, std::string_view text, Point position, const TextStyle& style);

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  void setText(std::string_view text);
  void setFontSize(double size);

  /// The lines as they are drawn.
  const std::vector<Row>& rows() const { return rows_; }

  /// The part of the box that the lines cover, which is narrower than it for a short wrapped text.
  Box writtenBounds() const;

 private:
  void layOut();
  std::vector<Row> wrapEvenly(std::string_view paragraph) const;
  std::vector<Row> wrap(std::string_view paragraph, double wrapWidth) const;
  std::size_t fittingLength(std::string_view text, double wrapWidth) const;
  double measure(std::string_view text) const;
  double leftEdgeFor(double rowWidth) const;
  void drawShape(Canvas& canvas, const Paint& paint) const override;

  std::string text_;
  TextStyle style_;
  FontMetrics metrics_;
  std::vector<Row> rows_;
};

}  // namespace quorvane
