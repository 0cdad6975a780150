// JSON files in the app's two folders. Failures are quiet: a caller gets false or nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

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

  /// For a resource that the app cannot do without: throws std::runtime_error instead.
  nlohmann::json requireResource(const std::string& fileName) const;

 private:
  std::optional<nlohmann::json> load(Folder folder, const std::string& fileName) const;

  Host& host_;
};

}  // namespace quorvane
