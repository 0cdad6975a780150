// The model picture: the animated diagram behind every screen. Screens reveal its parts and move it
// like a camera, and playback sizes its elements.
#pragma once

#include <map>
#include <vector>

#include "view/on_tap_manager.h"
#include "view/picture_parts.h"
#include "view/timing.h"
#include "view/zoom_module.h"

namespace quorvane {

class VisualManager {
 public:
  /// Asks `updateVisual` for the look before any run.
  struct Defaults {};
  static constexpr Defaults defaults{};

  static constexpr double moveTime = 500;

  /// Builds the picture, fitted to the screen and hidden.
  VisualManager(const Context& context, OnTapManager& onTapManager, ZoomModule& zoomModule);

  void takeRunData(RunData runData) { runData_ = std::move(runData); }
  void calibrateVisuals();

  /// Sizes and labels the elements for a time of the kept run. An unknown time changes nothing.
  void updateVisual(const std::string& timeText);
  void updateVisual(Defaults);

  /// Keeps a run that is not being played and shows a time of it. Labels that are off stay off.
  void showRecalledRun(RunData runData, const std::string& timeText);

  void toggleLabels(bool show);

  // These two also switch the zoom sensor.
  void showEverything(Pace pace = Pace::animated);
  void hideEverything(Pace pace = Pace::animated);
  void alsoShowThis(const std::vector<ElementKey>& keys, Pace pace = Pace::animated);

  /// Brings a part to the middle of the screen, with the picture at that scale.
  void focusOnObject(ElementKey key, double scale, double time = moveTime);
  /// To the home, where the whole picture fits the screen.
  void resetFocus(double time = 0);
  /// To the home above the raised graph panel.
  void resetFocus2(double time = 0);

  /// Make one or the other home the zoom's reference, and go there unless zoomed in.
  void graphShown();
  void graphHidden();

  /// Whether a tap on an element opens the information panel.
  bool onTapInfoAllowed = true;

  const Group& visualsGroup() const { return visualsGroup_; }
  const PicturePart& part(ElementKey key) const { return *parts_.at(key); }

 private:
  struct Home {
    double y;
    double scale;
  };

  void addElement(const ElementOptions& options);
  void fit();
  void handleTap(const OnTapInfo& info, const TapEvent& tap);
  void fadePart(PicturePart& part, double alpha, double time);
  void moveTo(Point position, double scale, double time);
  void moveTo(const Home& home, double time);
  void updateAlpha();

  const Context& context_;
  OnTapManager& onTapManager_;
  ZoomModule& zoomModule_;
  Rectangle& zoomSensor_;
  Group& visualsGroup_;
  std::map<ElementKey, PicturePart*> parts_;
  std::vector<PictureElement*> elements_;
  Home home_{};
  Home graphShownHome_{};
  RunData runData_;
  bool labelState_ = true;
};

}  // namespace quorvane
