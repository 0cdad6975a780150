// Renews the reference of the pictures' content from the pictures that the build made, and tells
// what that changed. Only scripts/record-pictures runs it: the tests compare, and never write.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "picture_grid.h"

// Compares each built picture with its kept reference file, prints a line for each difference,
// then writes the new text where it differs. Reference files that no picture claims are reported
// and deleted at the end, so the directory matches the set of pictures. Differences are results
// rather than failures: the exit code is 0 with or without them, and 1 only when an exception is
// caught, by which time some files may already be renewed.
int main() {
  using namespace quorvane;
  namespace fs = std::filesystem;
  try {
    const fs::path referenceDir = QUORVANE_PICTURE_REFERENCE_DIR;
    const std::vector<PictureFile> pictures = readPictures(QUORVANE_RESOURCE_DIR "/images");
    fs::create_directories(referenceDir);
    int changes = 0;
    for (const PictureFile& picture : pictures) {
      const fs::path file = referenceFile(referenceDir, picture);
      std::ifstream in(file);
      // Without a file nothing is kept, so each frame of that picture is reported as new.
      const Reference kept = in ? readReference(in) : Reference{};
      for (const DrawnFrame& frame : picture.frames) {
        const auto keptFrame = std::ranges::find(kept, frame.name, &FrameReference::name);
        std::string change = keptFrame == kept.end() ? "new" : describeChange(*keptFrame, frame);
        // A new frame already has a text in change, so keptFrame is dereferenced here only when it
        // points at a kept frame.
        if (change.empty() && picture.sizeClass == detailClass && keptFrame->detail.empty()) {
          change = "its small cells are new";
        }
        if (change.empty()) continue;
        ++changes;
        std::cout << picture.key() << ", frame " << frame.name << ": " << change << '\n';
      }
      for (const FrameReference& frame : kept) {
        if (std::ranges::find(picture.frames, frame.name, &DrawnFrame::name) ==
            picture.frames.end()) {
          ++changes;
          std::cout << picture.key() << ", frame " << frame.name << ": gone\n";
        }
      }
      const std::string text = referenceText(picture, kept);
      std::ostringstream before;
      before << std::ifstream(file).rdbuf();
      if (before.str() != text) std::ofstream(file) << text;
    }
    for (const auto& entry : fs::directory_iterator(referenceDir)) {
      if (std::ranges::none_of(pictures, [&](const PictureFile& picture) {
            return referenceFile(referenceDir, picture) == entry.path();
          })) {
        ++changes;
        std::cout << entry.path().filename().string() << ": no such picture any more, removed\n";
        fs::remove(entry.path());
      }
    }
    std::cout << "pictures: " << (changes == 0 ? "no change" : "the reference changed") << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
