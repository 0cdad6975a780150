// JSON files in the app's two folders. Failures are quiet: a caller gets false or nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host.h"

namespace quorvane {

class Data {
 public:
  explicit Data(Host& host) : host_(host) {}

  /// Replaces a file in the documents folder. A failure leaves the old file whole.
  bool saveJSONData(const nlohmann::json& value, const std::string& fileName,
                    Durability durability = Durability::buffered) const;

  std::optional<nlohmann::json> loadJSONData(const std::string& fileName) const;
  std::optional<nlohmann::json> loadJSONDataResource(const std::string& fileName) const;

  /// A document's bytes as they are, JSON or not, so that one that does not decode can be kept.
  std::optional<std::string> loadText(const std::string& fileName) const;
  bool saveText(std::string_view text, const std::string& fileName, Durability durability) const;

  /// Nothing for a text that is not JSON.
  static std::optional<nlohmann::json> decode(const std::string& text);

  /// For a resource that the app cannot do without: throws std::runtime_error instead.
  nlohmann::json requireResource(const std::string& fileName) const;

 private:
  std::optional<nlohmann::json> load(Folder folder, const std::string& fileName) const;

  Host& host_;
};

}  // namespace quorvane
