// One font file as unhinted outlines and advances, which scale to any zoom without changing.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/canvas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace quorvane {

/// Everything is at a font size of 1.
class FontFace {
 public:
  /// Throws std::runtime_error if the file is no font.
  explicit FontFace(const std::filesystem::path& file);

  FontMetrics metrics() const;
  double width(std::string_view text) const;

  /// Adds the text's outlines to the current path, its baseline starting at the origin.
  void trace(cairo_t* context, std::string_view text) const;

 private:
  struct Deleter {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  std::unique_ptr<FT_LibraryRec_, Deleter> library_;
  std::unique_ptr<FT_FaceRec_, Deleter> face_;
};

}  // namespace quorvane
