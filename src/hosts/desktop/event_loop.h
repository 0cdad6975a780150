// Feeds the engine with the window's input and the real time, and draws when it asks for a frame.
// With nothing to do it sleeps until input comes or the next timer is due.
#pragma once

#include <chrono>

#include "engine/engine.h"
#include "hosts/desktop/window.h"

namespace quorvane {

class EventLoop {
 public:
  EventLoop(Engine& engine, Window& window, CairoCanvas& canvas)
      : engine_(engine), window_(window), canvas_(canvas) {}

  /// Returns when the window is closed or the app exits.
  void run();

 private:
  double now() const;
  int sleepTime() const;
  void handle(const SDL_Event& event);
  void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
  void drawFrame();
  Matrix contentToPixels() const;
  Point fromShare(double x, double y) const;
  Point fromPoints(int x, int y) const;

  Engine& engine_;
  Window& window_;
  CairoCanvas& canvas_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double nextFrameTime_ = 0;
  bool quit_ = false;
};

}  // namespace quorvane
