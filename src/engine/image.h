// A picture: one frame of a sheet, or a whole image file.
#pragma once

#include <string>

#include "engine/shapes.h"

namespace quorvane {

struct Frame {
  std::string name;
  std::string file;
  /// The stored pixels within the file.
  Box source;
  /// The picture's full size, and where the stored pixels lie in it: a sheet cuts away transparent
  /// borders.
  Size untrimmed;
  Point offset;
};

/// All of an image file as one frame.
Frame wholeImage(Canvas& ruler, const std::string& file);

class Image final : public Shape {
 public:
  Image(Group& parent, Frame frame, Point position, double scale);

  const Frame& frame() const { return frame_; }

 private:
  void drawShape(Canvas& canvas, const Paint& paint) const override;

  Frame frame_;
};

}  // namespace quorvane
