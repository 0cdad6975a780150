// The seven sheets of pictures at the screen's density, and the descriptors that say where each
// picture lies in its sheet.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/data.h"
#include "common/sprites.h"
#include "engine/image.h"

namespace quorvane {

class SheetDescriptor {
 public:
  struct Sheet {
    Size size;
    /// Frame number n is entry n - 1.
    std::vector<Frame> frames;
  };

  SheetDescriptor(const nlohmann::json& descriptor, const std::string& pictureFile);

  const Sheet& getSheet() const { return sheet_; }
  std::optional<int> getFrameIndex(const std::string& frameName) const;

 private:
  Sheet sheet_;
  std::map<std::string, int> frameIndex_;
};

class SpriteSheets {
 public:
  /// Throws if a sheet or a descriptor is missing, or if the two do not belong together.
  SpriteSheets(const Data& data, Canvas& ruler, const std::string& suffix);

  const Frame& frame(Sprite sprite) const;

 private:
  std::map<SheetFamily, SheetDescriptor> descriptors_;
};

}  // namespace quorvane
