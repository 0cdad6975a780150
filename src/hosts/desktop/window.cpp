/*
 * Opens a resizable window through SDL and shows the canvas by copying its pixels into a texture.
 * Video is the first member, so SDL starts before the window and renderer are made and quits after
 * they are destroyed. Where SDL fails to make something that is needed, its own message goes into
 * a std::runtime_error.
 */
#include "hosts/desktop/window.h"

#include <stdexcept>

namespace quorvane {
namespace {

template <class T>
T* require(T* made) {
  if (!made) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return made;
}

Size toSize(int width, int height) {
  return {static_cast<double>(width), static_cast<double>(height)};
}

// Whole units keep the ratio at exactly 9:16. For 1280x720 the height allows 662 / 16 = 41 units
// and the width 142, so the window is 369x656.
Size comfortablePortrait() {
  SDL_Rect screen{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &screen);
  // The margin leaves room for the title bar.
  const int unit = std::min(screen.w / 9, screen.h * 92 / 100 / 16);
  return toSize(9 * unit, 16 * unit);
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL falls back on a driver that draws to nowhere, and the app would seem to
  // hang.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  // Otherwise SDL would report a touch a second time as a mouse event, and the event loop would
  // pass both to the engine.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the app.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("there is no display to open a window on: ") +
                             SDL_GetError());
  }
  SDL_StopTextInput();
}

Window::Window(std::optional<Size> size) {
  const Size wanted = size.value_or(comfortablePortrait());
  window_.reset(require(SDL_CreateWindow(
      "Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(wanted.width),
      static_cast<int>(wanted.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
  // With vsync, presenting waits for the display, which holds the event loop to the display's
  // pace.
  renderer_.reset(require(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));

  // A given size is in pixels but SDL takes points, and how they relate is known only once the
  // renderer exists. At 2 pixels to a point, 800x1000 first opens as 1600x2000 pixels, so it is
  // set to 400x500 points.
  if (size && pixels() != points()) {
    const Size inPoints = *size * (points().width / pixels().width);
    SDL_SetWindowSize(window_.get(), static_cast<int>(inPoints.width),
                      static_cast<int>(inPoints.height));
  }
}

Size Window::points() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return toSize(width, height);
}

Size Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  // At least 1 each way, since the constructor divides by the width.
  return toSize(std::max(width, 1), std::max(height, 1));
}

void Window::present(const CairoCanvas& canvas) {
  // A texture cannot change its size, so a resized canvas needs a new one.
  if (textureSize_ != canvas.size()) {
    textureSize_ = canvas.size();
    texture_.reset(require(SDL_CreateTexture(
        renderer_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
        static_cast<int>(textureSize_.width), static_cast<int>(textureSize_.height))));
  }
  // Cairo may pad its rows, so its stride is passed along instead of being worked out from the
  // width.
  SDL_UpdateTexture(texture_.get(), nullptr, cairo_image_surface_get_data(canvas.surface()),
                    cairo_image_surface_get_stride(canvas.surface()));
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace quorvane
