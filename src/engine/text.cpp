#include "engine/text.h"

#include "engine/stage.h"

namespace quorvane {
namespace {

std::size_t nextCharacter(std::string_view text, std::size_t at) {
  do {
    ++at;
  } while (at < text.size() && (text[at] & 0xC0) == 0x80);
  return at;
}

}  // namespace

Text::Text(Group& parent, std::string_view text, Point position, const TextStyle& style)
    : Shape(parent, position, {}, style.color),
      text_(text),
      style_(style),
      metrics_(stage().ruler().fontMetrics(style.font)) {
  layOut();
}

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Text::setFontSize(double size) {
  style_.size = size;
  layOut();
}

Box Text::writtenBounds() const {
  return {leftEdgeFor(widestRow()), localBounds().top, widestRow(), height()};
}

void Text::layOut() {
  rows_.clear();
  for (std::size_t start = 0; start <= text_.size();) {
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    addParagraph(std::string_view(text_).substr(start, end - start));
    start = end + 1;
  }
  const double rowHeight = (metrics_.ascent + metrics_.descent) * style_.size;
  setSize({style_.wrapWidth > 0 ? style_.wrapWidth : widestRow(),
           rowHeight * static_cast<double>(rows_.size())});
  invalidate();
}

void Text::addParagraph(std::string_view paragraph) {
  do {
    const std::string_view row = paragraph.substr(0, fittingLength(paragraph));
    rows_.push_back({std::string(row), measure(row)});
    paragraph.remove_prefix(
        std::min(paragraph.find_first_not_of(' ', row.size()), paragraph.size()));
  } while (!paragraph.empty());
}

/// As many whole words as fit; failing that as many characters, and always at least one.
std::size_t Text::fittingLength(std::string_view text) const {
  const auto fits = [&](std::size_t length) {
    return measure(text.substr(0, length)) <= style_.wrapWidth;
  };
  if (style_.wrapWidth <= 0 || fits(text.size())) return text.size();

  std::size_t length = 0;
  for (std::size_t end = text.find(' ', 1); end != std::string_view::npos && fits(end);
       end = text.find(' ', end + 1)) {
    length = end;
  }
  if (length > 0) return length;

  length = nextCharacter(text, 0);
  while (length < text.size() && fits(nextCharacter(text, length))) {
    length = nextCharacter(text, length);
  }
  return length;
}

double Text::measure(std::string_view text) const {
  return stage().ruler().textWidth(text, style_.font) * style_.size;
}

double Text::leftEdgeFor(double rowWidth) const {
  const double share = style_.align == Align::left ? 0 : style_.align == Align::right ? 1 : 0.5;
  return localBounds().left + share * (width() - rowWidth);
}

double Text::widestRow() const {
  double widest = 0;
  for (const Row& row : rows_) widest = std::max(widest, row.width);
  return widest;
}

void Text::drawShape(Canvas& canvas, const Paint& paint) const {
  double baseline = localBounds().top + metrics_.ascent * style_.size;
  for (const Row& row : rows_) {
    canvas.drawText(row.text, style_.font, style_.size, {leftEdgeFor(row.width), baseline},
                    paint.fill);
    baseline += (metrics_.ascent + metrics_.descent) * style_.size;
  }
}

}  // namespace quorvane
