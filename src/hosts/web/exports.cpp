// What the page asks of the program; site/app.js is the caller. Positions are in the canvas's
// pixels, and times in milliseconds since the app's start.

#include <emscripten.h>

#include <exception>
#include <limits>

#include "app/app.h"
#include "hosts/web/page.h"
#include "hosts/web/web_canvas.h"
#include "hosts/web/web_host.h"

namespace quorvane {

/// The app and what it stands on. The page holds its address for as long as the page lives.
struct WebApp {
  WebApp(DeviceInfo device, Size contentSize) : host(device), app(host, canvas, contentSize) {}

  Point toContent(double x, double y) const { return toPixels.inverse().apply(Point{x, y}); }

  WebHost host;
  WebCanvas canvas;
  App app;
  Engine& engine = app.engine();
  Matrix toPixels;
};

namespace {

DeviceInfo deviceFor(Platform platform) {
  if (platform == Platform::android) return androidDevice;
  return platform == Platform::ios ? iosDevice : chromebookDevice;
}

/// An exception that crosses into JavaScript by itself loses its message.
template <class Call>
void reportingErrors(Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    pageThrow(error.what());
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int sizeClassFor(double contentWidth) {
  return ScaleManager::sizeClassFor(contentWidth);
}

EMSCRIPTEN_KEEPALIVE WebApp* start(Platform platform, double width, double height) {
  WebApp* web = nullptr;
  reportingErrors([&] { web = new WebApp(deviceFor(platform), {width, height}); });
  return web;
}

EMSCRIPTEN_KEEPALIVE void resize(WebApp* web, double width, double height) {
  web->toPixels = Matrix::fitting(web->engine.stage.contentSize(), {width, height});
  web->engine.stage.setChanged(true);
}

/// When `frame` next has something to do; infinity while the app is at rest.
EMSCRIPTEN_KEEPALIVE double nextDue(WebApp* web) {
  if (web->engine.needsFrame()) return 0;
  return web->engine.nextDue().value_or(std::numeric_limits<double>::infinity());
}

EMSCRIPTEN_KEEPALIVE void draw(WebApp* web) {
  reportingErrors([&] { web->engine.drawFrame(web->canvas, web->toPixels); });
}

EMSCRIPTEN_KEEPALIVE void frame(WebApp* web, double now) {
  reportingErrors([&] { web->engine.advanceTo(now); });
  if (web->engine.needsFrame()) draw(web);
}

EMSCRIPTEN_KEEPALIVE void setNow(WebApp* web, double now) {
  web->engine.clock.setNow(now);
}

EMSCRIPTEN_KEEPALIVE void touch(WebApp* web, TouchPhase phase, int id, double x, double y) {
  reportingErrors([&] { web->engine.touch(phase, id, web->toContent(x, y)); });
}

EMSCRIPTEN_KEEPALIVE void cancelTouches(WebApp* web) {
  reportingErrors([&] { web->engine.cancelTouches(); });
}

EMSCRIPTEN_KEEPALIVE void wheel(WebApp* web, double x, double y, double distance) {
  reportingErrors([&] { web->engine.wheel(web->toContent(x, y), distance / web->toPixels.d); });
}

EMSCRIPTEN_KEEPALIVE void key(WebApp* web, Key which, KeyPhase phase) {
  reportingErrors([&] { web->engine.key(which, phase); });
}

}  // extern "C"

}  // namespace quorvane
