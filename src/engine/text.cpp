/*
 * Breaks a text into measured rows and draws them one below another. Every change of text or font
 * size goes through layOut, which splits at line breaks, wraps each paragraph and sets the box to
 * fit. Widths and font metrics are kept for size 1 and multiplied by the style's size.
 */
#include "engine/text.h"

#include "engine/stage.h"

namespace quorvane {
namespace {

std::size_t nextCharacter(std::string_view text, std::size_t at) {
  do {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte character is stepped
    // over whole.
    ++at;
  } while (at < text.size() && (text[at] & 0xC0) == 0x80);
  return at;
}

const Text::Row& widestOf(const std::vector<Text::Row>& rows) {
  // Needs at least one row, which wrap provides even for an empty paragraph.
  return *std::max_element(rows.begin(), rows.end(),
                           [](const auto& a, const auto& b) { return a.width < b.width; });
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
  const double widest = widestOf(rows_).width;
  return {leftEdgeFor(widest), localBounds().top, widest, height()};
}

void Text::layOut() {
  rows_.clear();
  // With <=, an empty text still gets one row, and a "\n" at the end adds an empty one.
  for (std::size_t start = 0; start <= text_.size();) {
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    const std::string_view paragraph = std::string_view(text_).substr(start, end - start);
    const auto rows =
        style_.align == Align::center ? wrapEvenly(paragraph) : wrap(paragraph, style_.wrapWidth);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    start = end + 1;
  }
  const double rowHeight = (metrics_.ascent + metrics_.descent) * style_.size;
  setSize({style_.wrapWidth > 0 ? style_.wrapWidth : widestOf(rows_).width,
           rowHeight * static_cast<double>(rows_.size())});
  // New words can leave the size as it was, so this does not depend on setSize.
  invalidate();
}

/// As few rows as the wrap width allows, but as nearly equal as they can be: a centred paragraph
/// looks broken when its last row is a single short word.
std::vector<Text::Row> Text::wrapEvenly(std::string_view paragraph) const {
  std::vector<Row> rows = wrap(paragraph, style_.wrapWidth);
  // A row of one word could only get narrower by splitting the word.
  while (rows.size() > 1 && widestOf(rows).text.find(' ') != std::string::npos) {
    // Just too narrow for the widest row, which must break. At 10 a character and a wrap width of
    // 100, "aaaa bb cc" and "dd" become "aaaa bb" and "cc dd"; the next pass would need three
    // rows, so it stops there.
    std::vector<Row> narrower = wrap(paragraph, 0.999 * widestOf(rows).width);
    if (narrower.size() > rows.size()) break;
    rows = std::move(narrower);
  }
  return rows;
}

std::vector<Text::Row> Text::wrap(std::string_view paragraph, double wrapWidth) const {
  std::vector<Row> rows;
  do {
    const std::string_view row = paragraph.substr(0, fittingLength(paragraph, wrapWidth));
    rows.push_back({std::string(row), measure(row)});
    // Spaces at the break are dropped, so the next row starts with a word.
    paragraph.remove_prefix(
        std::min(paragraph.find_first_not_of(' ', row.size()), paragraph.size()));
  } while (!paragraph.empty());
  return rows;
}

/// As many whole words as fit; failing that as many characters, and always at least one.
std::size_t Text::fittingLength(std::string_view text, double wrapWidth) const {
  const auto fits = [&](std::size_t length) {
    return measure(text.substr(0, length)) <= wrapWidth;
  };
  if (wrapWidth <= 0 || fits(text.size())) return text.size();

  std::size_t length = 0;
  // The search starts at 1, since a break at a leading space would give an empty row.
  for (std::size_t end = text.find(' ', 1); end != std::string_view::npos && fits(end);
       end = text.find(' ', end + 1)) {
    length = end;
  }
  if (length > 0) return length;

  // Taken even when too wide: a length of 0 would keep wrap looping for ever.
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
  // In a box 200 wide, a row of 150 starts 0, 25 or 50 from the left for left, centre and right.
  return localBounds().left + share * (width() - rowWidth);
}

void Text::drawShape(Canvas& canvas, const Paint& paint) const {
  double baseline = localBounds().top + metrics_.ascent * style_.size;
  for (const Row& row : rows_) {
    canvas.drawText(row.text, style_.font, style_.size, {leftEdgeFor(row.width), baseline},
                    paint.fill);
    // Must equal the row height in layOut, or the rows would not fill the box.
    baseline += (metrics_.ascent + metrics_.descent) * style_.size;
  }
}

}  // namespace quorvane
