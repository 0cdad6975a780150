// Named screens and modal overlays, and the changes between them.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/stage.h"
#include "engine/transitions.h"

namespace quorvane {

/// A screen is constructed once, on first need, and kept. An overlay is constructed for each
/// opening. Every "will" is followed by its "did".
class Scene {
 public:
  virtual ~Scene() = default;

  virtual void willShow(const std::any& /*params*/) {}
  virtual void didShow(const std::any& /*params*/) {}
  virtual void willHide() {}
  virtual void didHide() {}
};

enum class SceneEffect { none, fade, slideLeft };

struct SceneChange {
  SceneEffect effect = SceneEffect::none;
  double time = 0;
  /// For this visit only.
  std::any params;
};

inline SceneChange fade(double time, std::any params = {}) {
  return {SceneEffect::fade, time, std::move(params)};
}

inline SceneChange slideLeft(double time) {
  return {SceneEffect::slideLeft, time};
}

/// All screens and overlays lie in one layer of the stage, overlays in front.
class SceneManager {
 public:
  /// Builds a scene's nodes into `view`.
  using Factory = std::function<std::unique_ptr<Scene>(Group& view)>;

  SceneManager(Stage& stage, Transitions& transitions, Input& input);

  void add(std::string_view name, Factory factory);
  std::vector<std::string> names() const;

  /// Constructs a screen ahead of time. An unknown name throws std::invalid_argument.
  void loadScene(std::string_view name);

  /// Closes an open overlay, cancels all touches, and takes no input until the effect has ended.
  /// A change in progress is finished first. A change to the screen already shown does nothing.
  void gotoScene(std::string_view name, SceneChange change = {});

  /// Opens an overlay in place of any other. It blocks all that lies behind the scene layer too.
  /// Overlays only fade.
  void showOverlay(std::string_view name, const SceneChange& change = {});

  /// From now on the overlay takes no input, though it blocks until it has faded out.
  void hideOverlay(double fadeTime = 0);

  /// The screen shown or being changed to, which is also the parent of any overlay.
  const std::string& currentName() const { return currentName_; }
  Scene* currentScene() const { return current_ ? current_->scene.get() : nullptr; }

  /// Empty when no overlay is open.
  std::string overlayName() const { return overlay_ ? overlay_->name : ""; }
  bool isChanging() const { return change_.has_value(); }

  void setVariable(const std::string& name, double value) { variables_[name] = value; }
  double getVariable(const std::string& name) const { return variables_.at(name); }

 private:
  struct Screen {
    Group* view;
    std::unique_ptr<Scene> scene;
  };

  struct Overlay {
    std::string name;
    Group& root;
    Node& blocker;
    Group& view;
    std::unique_ptr<Scene> scene;
    std::any params;
    Transitions::Id fadeIn{};
    bool shown = false;
  };

  struct Request {
    std::string name;
    SceneChange change;
  };

  struct Change {
    Screen* from;
    std::any params;
    std::vector<Transitions::Id> effects;
  };

  const Factory& factoryOf(std::string_view name) const;
  Screen& screen(std::string_view name);
  void serveRequests(bool finishFirst);
  void beginChange(const Request& request);
  void startEffect(const SceneChange& change);
  void finishChange();
  void finishOverlayShow(Overlay& overlay);
  void finishOverlayHide();

  Stage& stage_;
  Transitions& transitions_;
  Input& input_;
  Group& layer_;
  Group& screenLayer_;

  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, Screen, std::less<>> screens_;
  std::map<std::string, double> variables_;

  std::string currentName_;
  Screen* current_ = nullptr;
  std::optional<Change> change_;
  /// A scene may ask for a change from within its own steps; that waits here for their end.
  std::deque<Request> requests_;
  bool serving_ = false;

  std::shared_ptr<Overlay> overlay_;
  std::shared_ptr<Overlay> closingOverlay_;
};

}  // namespace quorvane
