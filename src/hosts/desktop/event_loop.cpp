#include "hosts/desktop/event_loop.h"

namespace quorvane {
namespace {

/// Playback advances a step a frame, so this also sets its pace, where the display can show a frame
/// this often: the window waits for the display to show each.
constexpr double frameInterval = 16;
/// After a late frame the next comes sooner, but never sooner than this. So the frames keep their
/// pace, and after a stall they go on from there with no burst. The browser's loop does the same.
constexpr double shortestInterval = 10;
constexpr int mouseId = -1;
/// A share of the content's height for each notch of the wheel.
constexpr double wheelStep = 0.06;

Key toKey(SDL_Keycode code) {
  if (code == SDLK_AC_BACK) return Key::back;
  return code == SDLK_b ? Key::b : Key::other;
}

}  // namespace

void EventLoop::run() {
  while (!quit_) {
    SDL_Event event;
    bool hasEvent = SDL_WaitEventTimeout(&event, sleepTime());
    const bool frameIsDue = now() >= nextFrameTime_;
    if (frameIsDue) {
      // Also if nothing comes to be drawn: a transition is due at every moment until it ends.
      nextFrameTime_ = std::max(nextFrameTime_ + frameInterval, now() + shortestInterval);
      engine_.advanceTo(now());
    } else {
      engine_.clock.setNow(now());
    }
    for (; hasEvent; hasEvent = SDL_PollEvent(&event)) handle(event);
    if (frameIsDue && engine_.needsFrame()) drawFrame();
  }
}

double EventLoop::now() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
      .count();
}

/// In milliseconds; -1 for until something happens.
int EventLoop::sleepTime() const {
  const auto due = engine_.needsFrame() ? std::optional(0.0) : engine_.nextDue();
  if (!due) return -1;
  return static_cast<int>(std::ceil(std::max(0.0, std::max(*due, nextFrameTime_) - now())));
}

void EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.cancelTouches();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        engine_.stage.setChanged(true);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      engine_.touch(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                    mouseId, fromPoints(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      engine_.touch(TouchPhase::moved, mouseId, fromPoints(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      engine_.wheel(fromPoints(event.wheel.mouseX, event.wheel.mouseY),
                    -event.wheel.preciseY * wheelStep * engine_.stage.contentSize().height);
      break;
    case SDL_FINGERDOWN:
      return handleFinger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION:
      return handleFinger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP:
      return handleFinger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) break;  // A key held down is still the one press.
      engine_.key(toKey(event.key.keysym.sym),
                  event.key.state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up);
      break;
    default:
      break;
  }
}

void EventLoop::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
  // A touchpad reports fingers too, but they move the mouse and are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  engine_.touch(phase, static_cast<int>(finger.fingerId & SDL_MAX_SINT32),
                fromShare(finger.x, finger.y));
}

void EventLoop::drawFrame() {
  if (canvas_.size() != window_.pixels()) canvas_.resize(window_.pixels());
  engine_.drawFrame(canvas_, contentToPixels());
  window_.present(canvas_);
}

Matrix EventLoop::contentToPixels() const {
  return Matrix::fitting(engine_.stage.contentSize(), window_.pixels());
}

/// From shares of the window's width and height to content units.
Point EventLoop::fromShare(double x, double y) const {
  const Size pixels = window_.pixels();
  return contentToPixels().inverse().apply(Point{x * pixels.width, y * pixels.height});
}

Point EventLoop::fromPoints(int x, int y) const {
  return fromShare(x / window_.points().width, y / window_.points().height);
}

}  // namespace quorvane
