// The app's window on the desktop, which shows a canvas's pixels.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "hosts/cairo/cairo_canvas.h"

namespace quorvane {

class Window {
 public:
  /// Without a size, the largest 9:16 portrait that fits the screen comfortably. Throws
  /// std::runtime_error if there is no display.
  explicit Window(std::optional<Size> size);

  /// Mouse positions are in points, of which a high-density display has fewer than it has pixels.
  Size points() const;
  Size pixels() const;

  void present(const CairoCanvas& canvas);

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  Video video_;
  std::unique_ptr<SDL_Window, Deleter> window_;
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  std::unique_ptr<SDL_Texture, Deleter> texture_;
  Size textureSize_;
};

}  // namespace quorvane
