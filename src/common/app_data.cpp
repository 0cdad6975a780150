#include "common/app_data.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace quorvane {
namespace {

using nlohmann::json;

constexpr std::pair<const char*, bool AppData::*> flags[] = {
    {"quoteShown", &AppData::quoteShown},
    {"termsAgreed", &AppData::termsAgreed},
    {"helpShown", &AppData::helpShown},
    {"firstSimDone", &AppData::firstSimDone},
};

/// Stored as arrays whose entry n, counting from 1, is true if n is in the set.
constexpr std::pair<const char*, std::set<int> AppData::*> lists[] = {
    {"levelUnlockedData", &AppData::levelUnlockedData},
    {"chapterUnlockedData", &AppData::chapterUnlockedData},
};

bool isTrue(const json& value) {
  return value.is_boolean() && value.get<bool>();
}

}  // namespace

AppData::AppData(const Data& data) : data_(data) {
  if (!takeIn(data_.loadText(fileName))) save();
}

bool AppData::takeIn(const std::optional<std::string>& stored) {
  const auto record = stored ? Data::decode(*stored) : std::nullopt;
  if (!record || !record->is_object()) return false;
  for (const auto& [key, flag] : flags) {
    this->*flag |= record->contains(key) && isTrue(record->at(key));
  }
  for (const auto& [key, list] : lists) {
    if (!record->contains(key) || !record->at(key).is_array()) continue;
    int number = 0;
    for (const json& entry : record->at(key)) {
      ++number;
      if (isTrue(entry)) (this->*list).insert(number);
    }
  }
  return true;
}

bool AppData::save() {
  const std::optional<std::string> stored = data_.loadText(fileName);
  // An empty record holds nothing to recover, and its copy would replace one that may. Without the
  // copy, the record is not written over.
  if (!takeIn(stored) && stored && !stored->empty() &&
      !data_.saveText(*stored, unreadableFileName, Durability::flushed)) {
    return false;
  }
  json record;
  for (const auto& [key, flag] : flags) {
    if (this->*flag) record[key] = true;
  }
  for (const auto& [key, list] : lists) {
    const std::set<int>& numbers = this->*list;
    for (int number = 1; number <= *numbers.rbegin(); ++number) {
      record[key].push_back(numbers.contains(number));
    }
  }
  return data_.saveJSONData(record, fileName, Durability::flushed);
}

}  // namespace quorvane
