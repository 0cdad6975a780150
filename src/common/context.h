// What every screen and panel is handed at its construction. `App` owns all of it.
#pragma once

#include <memory>
#include <string_view>

#include "common/app_data.h"
#include "common/scale_manager.h"
#include "common/sprite_sheets.h"
#include "engine/engine.h"
#include "engine/host.h"

namespace quorvane {

struct Context {
  Engine& engine;
  Host& host;
  const ScaleManager& scale;
  const SpriteSheets& sheets;
  AppData& appData;
  /// Set on a device with no app store, which is used with mouse and keyboard.
  bool isChromeBuild;
};

/// Registers a scene that is constructed from its view, the context and copies of `args`.
template <class SceneType, class... Args>
void addScene(const Context& context, std::string_view name, Args... args) {
  context.engine.scenes.add(name, [&context, args...](Group& view) {
    return std::make_unique<SceneType>(view, context, args...);
  });
}

}  // namespace quorvane
