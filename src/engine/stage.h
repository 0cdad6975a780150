// The root of the display list. It turns about the middle of the screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/group.h"

namespace quorvane {

class Stage final : public Group {
 public:
  /// `ruler` measures texts and images.
  Stage(Canvas& ruler, Size contentSize);

  Canvas& ruler() const { return ruler_; }
  Size contentSize() const { return contentSize_; }

  /// The colour behind everything. It also fills what a turned or fitted stage leaves bare.
  void setBackground(Color color) { change(background_, color); }
  Color background() const { return background_; }

  /// `toSurface` takes content units to the canvas's pixels.
  void paint(Canvas& canvas, const Matrix& toSurface = {}) const;

  /// Whether the screen is out of date.
  bool hasChanged() const { return changed_; }
  void setChanged(bool changed) { changed_ = changed; }

  /// The nodes at a point that could take input, front to back.
  std::vector<Node*> hitsAt(Point point);

  /// Keeps something alive until `destroyRetired`, since one of its functions may still be running.
  void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
  void destroyRetired() { retired_.clear(); }

 private:
  Canvas& ruler_;
  Size contentSize_;
  Color background_ = white;
  bool changed_ = true;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace quorvane
