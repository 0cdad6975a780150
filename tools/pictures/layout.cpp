/*
 * Reads the sheets from JSON into plain structs, checking lengths on the way. Each sheet reads its
 * own frames, and an error in a length carries the name of the frame or sheet it belongs to.
 */
#include "layout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quorvane {
namespace {

using nlohmann::json;

int evenLength(const json& value, const std::string& owner) {
  if (!value.is_number_unsigned() || value.get<int>() % 2 != 0) {
    throw std::runtime_error(owner + ": " + value.dump() + " does not halve to whole pixels");
  }
  return value.get<int>();
}

FrameLayout readFrame(const std::string& name, const json& entry) {
  const json& rect = entry.at("rect");
  // The zeros must be unsigned, or evenLength() would reject the default itself.
  const json offset = entry.value("offset", json::array({0U, 0U}));
  // Without an entry the drawing counts as untrimmed. These sizes may be fractional, so they skip
  // evenLength().
  const json untrimmed = entry.value("untrimmed", json::array({rect.at(2), rect.at(3)}));
  return {.name = name,
          .x = evenLength(rect.at(0), name),
          .y = evenLength(rect.at(1), name),
          .width = evenLength(rect.at(2), name),
          .height = evenLength(rect.at(3), name),
          .offsetX = evenLength(offset.at(0), name),
          .offsetY = evenLength(offset.at(1), name),
          .untrimmedWidth = untrimmed.at(0).get<double>(),
          .untrimmedHeight = untrimmed.at(1).get<double>()};
}

SheetLayout readSheet(const json& entry) {
  // Stem and letter are set first because family() names the sheet in the errors below.
  SheetLayout sheet{.stem = entry.at("stem").get<std::string>(),
                    .letter = entry.value("letter", "")};
  sheet.width = evenLength(entry.at("size").at(0), sheet.family());
  sheet.height = evenLength(entry.at("size").at(1), sheet.family());
  // A json object keeps its keys in byte order, whatever their order in the file.
  for (const auto& [name, frame] : entry.at("frames").items()) {
    sheet.frames.push_back(readFrame(name, frame));
  }
  return sheet;
}

}  // namespace

std::vector<SheetLayout> readLayout(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());

  std::vector<SheetLayout> sheets;
  for (const json& entry : json::parse(stream)) sheets.push_back(readSheet(entry));
  return sheets;
}

}  // namespace quorvane
