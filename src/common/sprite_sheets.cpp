/*
 * Loads one picture sheet and one descriptor for each family at start-up, and afterwards answers
 * which part of which file a sprite is. A descriptor numbers its frames from 1 and maps names to
 * those numbers, so a lookup goes from family to descriptor, from name to number and from number
 * to frame. Whatever does not fit together throws while the app is starting, except a sprite's
 * unknown name, which throws when it is first asked for.
 */
#include "common/sprite_sheets.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quorvane {
namespace {

using nlohmann::json;

struct FamilyFiles {
  SheetFamily family;
  const char* picture;
  const char* descriptor;
};

// The paths lack their endings: with the suffix 1600, the first row stands for
// images/icons1600.png and images/iconsData1600.json.
constexpr FamilyFiles familyFiles[] = {
    {SheetFamily::icons, "images/icons", "images/iconsData"},
    {SheetFamily::modelArrows, "images/modelArrows", "images/modelArrowsData"},
    {SheetFamily::modelVisualsA, "images/modelVisualsA", "images/modelVisualsDataA"},
    {SheetFamily::modelVisualsB, "images/modelVisualsB", "images/modelVisualsDataB"},
    {SheetFamily::modelVisualsC, "images/modelVisualsC", "images/modelVisualsDataC"},
    {SheetFamily::storyVisuals, "images/storyVisuals", "images/storyVisualsData"},
    {SheetFamily::storyVisualsB, "images/storyVisualsB", "images/storyVisualsDataB"},
};

}  // namespace

SheetDescriptor::SheetDescriptor(const json& descriptor, const std::string& pictureFile)
    : frameIndex_(descriptor.at("frameIndex").get<std::map<std::string, int>>()) {
  const json& sheet = descriptor.at("sheet");
  sheet_.size = {sheet.at("width"), sheet.at("height")};
  for (const json& frame : sheet.at("frames")) {
    const Box source = {frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
    // A frame without the optional fields counts as untrimmed: its full size is that of its source
    // box, and its offset is zero.
    sheet_.frames.push_back({.file = pictureFile,
                             .source = source,
                             .untrimmed = {frame.value("untrimmedWidth", source.width),
                                           frame.value("untrimmedHeight", source.height)},
                             .offset = {frame.value("offsetX", 0.0), frame.value("offsetY", 0.0)}});
  }
  // Besides naming the frames, this checks the numbers: for 3 frames, 4 throws from `at`, and so
  // does 0, since 0 - 1 wraps round to a huge index. `SpriteSheets::frame` relies on it when it
  // indexes without a check.
  for (const auto& [name, number] : frameIndex_) sheet_.frames.at(number - 1).name = name;
}

std::optional<int> SheetDescriptor::getFrameIndex(const std::string& frameName) const {
  const auto found = frameIndex_.find(frameName);
  return found == frameIndex_.end() ? std::nullopt : std::optional(found->second);
}

SpriteSheets::SpriteSheets(const Data& data, Canvas& ruler, const std::string& suffix) {
  for (const FamilyFiles& files : familyFiles) {
    const std::string picture = files.picture + suffix + ".png";
    SheetDescriptor descriptor(data.requireResource(files.descriptor + suffix + ".json"), picture);
    // The frames' boxes are measured on the sheet, so with a picture of another size they would
    // cut out the wrong parts.
    if (ruler.imageSize(picture) != descriptor.getSheet().size) {
      throw std::runtime_error(picture + " is not the sheet that its descriptor describes");
    }
    descriptors_.emplace(files.family, std::move(descriptor));
  }
}

// The reference stays good as long as this object, because nothing changes the descriptors after
// the constructor.
const Frame& SpriteSheets::frame(Sprite sprite) const {
  const SheetDescriptor& descriptor = descriptors_.at(sprite.family);
  const auto number = descriptor.getFrameIndex(sprite.name);
  if (!number) throw std::runtime_error(std::string("no sheet has the picture ") + sprite.name);
  return descriptor.getSheet().frames[*number - 1];
}

}  // namespace quorvane
