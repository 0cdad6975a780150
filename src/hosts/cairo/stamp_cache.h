// Filled paths kept as coverage masks from one frame to the next. Filling every line of text and
// every dot of a graph anew would take most of a frame, and they seldom change.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/geometry.h"
#include "hosts/cairo/cairo_handles.h"

namespace quorvane {

class StampCache {
 public:
  /// Forgets the masks that the last frame did not use.
  void beginFrame();

  /// Paints the context's source through the path that `trace` adds, which lies within `bounds` and
  /// which `name` identifies. `transform` takes the path to pixels, to a quarter of a pixel.
  void fill(cairo_t* context, std::string name, const Box& bounds, const Matrix& transform,
            const std::function<void(cairo_t*)>& trace);

 private:
  using Key = std::tuple<double, double, double, double, double, double, std::string>;

  struct Stamp {
    CairoSurface mask;
    Point corner;
    bool used = true;
  };

  std::map<Key, Stamp> stamps_;
};

void setMatrix(cairo_t* context, const Matrix& matrix);

}  // namespace quorvane
