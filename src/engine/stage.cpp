/*
 * Paints the display list through a clip the size of the screen, and finds the nodes under a point
 * by undoing the stage's own transform.
 */
#include "engine/stage.h"

namespace quorvane {

Stage::Stage(Canvas& ruler, Size contentSize)
    : Group(this), ruler_(ruler), contentSize_(contentSize) {
  const Point middle = {contentSize.width / 2, contentSize.height / 2};
  setPivot(middle);
  setPosition(middle);
}

void Stage::paint(Canvas& canvas, const Matrix& toSurface) const {
  // Whole pixels, because a clip with soft edges makes everything under it slow to draw.
  const Box exact = toSurface.apply(Box{0, 0, contentSize_.width, contentSize_.height});
  const Box screen = Box::between({std::round(exact.left), std::round(exact.top)},
                                  {std::round(exact.right()), std::round(exact.bottom())});
  // Cleared before the clip is set, so the background also reaches the margins around a fitted
  // stage.
  canvas.clear(background_);
  canvas.setTransform({});
  canvas.pushClip(screen);
  // The clip box doubles as the visible area against which shapes skip their drawing.
  draw(canvas, {toSurface * toParent(), 1, screen});
  canvas.popClip();
}

std::vector<Node*> Stage::hitsAt(Point point) {
  std::vector<Node*> hits;
  // Tested before the stage's turn is undone, because the screen itself does not turn.
  if (Box{0, 0, contentSize_.width, contentSize_.height}.contains(point)) {
    collectHits(toParent().inverse().apply(point), hits);
  }
  return hits;
}

}  // namespace quorvane
