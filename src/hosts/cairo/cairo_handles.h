// Owning pointers to Cairo's objects.
#pragma once

#include <cairo.h>

#include <memory>

namespace quorvane {

// Gives up the owner's reference to a context or surface; unique_ptr does not call it for a null
// pointer.
struct CairoDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

}  // namespace quorvane
