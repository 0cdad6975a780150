/*
 * Puts JSON on top of the host's plain reading and writing of text. Loading reads the text and
 * passes it through `decode`, so a missing file and a damaged one look alike to the caller. Only
 * `requireResource` turns that empty result into an exception.
 */
#include "common/data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quorvane {

using nlohmann::json;

bool Data::saveJSONData(const json& value, const std::string& fileName,
                        Durability durability) const {
  // `dump` writes infinity and NaN as `null`, so they do not come back as numbers.
  return host_.writeDocument(fileName, value.dump(), durability);
}

std::optional<json> Data::loadJSONData(const std::string& fileName) const {
  return load(Folder::documents, fileName);
}

std::optional<json> Data::loadJSONDataResource(const std::string& fileName) const {
  return load(Folder::resources, fileName);
}

std::optional<std::string> Data::loadText(const std::string& fileName) const {
  return host_.readFile(Folder::documents, fileName);
}

bool Data::saveText(std::string_view text, const std::string& fileName,
                    Durability durability) const {
  return host_.writeDocument(fileName, text, durability);
}

// The text `null` is valid JSON: it gives an optional that holds a null value, not an empty one.
std::optional<json> Data::decode(const std::string& text) {
  json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  // Building in place leaves no choice between the converting constructors of `optional` and those
  // of `json`, which accepts almost anything.
  return std::optional<json>(std::in_place, std::move(value));
}

json Data::requireResource(const std::string& fileName) const {
  auto value = loadJSONDataResource(fileName);
  if (!value) throw std::runtime_error("cannot read the resource " + fileName);
  // `*value` is not itself a local variable, so without the move the whole document would be
  // copied.
  return std::move(*value);
}

std::optional<json> Data::load(Folder folder, const std::string& fileName) const {
  const auto text = host_.readFile(folder, fileName);
  return text ? decode(*text) : std::nullopt;
}

}  // namespace quorvane
