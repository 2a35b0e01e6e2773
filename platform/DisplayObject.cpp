/*
 * Places, draws, hit-tests and removes one node of the display tree. Drawing carries transform and
 * alpha down from the parent, while hit testing takes a content point back into local coordinates.
 * Removal sets a flag that both check, so a node is inert before its memory goes.
 */
#include "platform/DisplayObject.h"

#include "platform/Body.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Renderer.h"

DisplayObject::~DisplayObject() = default;

bool DisplayObject::IsShown() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->isVisible || o->removed_) return false;
  }
  return true;
}

Affine DisplayObject::WorldTransform() const {
  Affine m = LocalTransform();
  // Parents multiply on the left: under a parent at x 100 with scale 2, a child at x 10 lands at
  // 120.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->LocalTransform() * m;
  return m;
}

void DisplayObject::SetMask(double w, double h) {
  hasMask_ = true;
  maskW_ = w;
  maskH_ = h;
}

void DisplayObject::RemoveSelf() {
  if (removed_) return;
  Group* root = nullptr;
  // The topmost group holds the display pointer, so it is found before Release detaches this
  // object.
  for (Group* p = parent_; p; p = p->parent_) root = p;
  MarkRemoved();
  if (!parent_) return;
  std::unique_ptr<DisplayObject> self = parent_->Release(this);
  if (root && root->display) {
    root->display->Bury(std::move(self));
  }
  // Without a display (a free-standing tree in a test) the object is freed right here.
}

void DisplayObject::MarkRemoved() {
  removed_ = true;
  if (body_) body_->Destroy();
}

void DisplayObject::Draw(Renderer& r, const Affine& parentWorld, double parentAlpha) const {
  if (!isVisible || removed_) return;
  const double a = parentAlpha * alpha;
  if (a <= 0) return;
  const Affine world = parentWorld * LocalTransform();
  // A darkened object darkens all it holds, over whatever its parents did.
  const double brightnessBefore = r.Brightness();
  if (brightness != 1) r.SetBrightness(brightnessBefore * brightness);
  if (hasMask_) {
    double x0, y0, x1, y1;
    world.Apply(maskX - maskW_ / 2, maskY - maskH_ / 2, x0, y0);
    world.Apply(maskX + maskW_ / 2, maskY + maskH_ / 2, x1, y1);
    // A negative scale swaps the corners: x from 5 to -5 still gives left -5, width 10.
    r.SetClip(Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)});
    DrawContent(r, world, a);
    r.ClearClip();
  } else {
    DrawContent(r, world, a);
  }
  r.SetBrightness(brightnessBefore);
}

// Alpha is not consulted, so an object faded to 0 is undrawn yet still hit.
bool DisplayObject::HitTest(double px, double py, const Affine& parentWorld) const {
  if (!isVisible || removed_) return false;
  const Affine world = parentWorld * LocalTransform();
  Affine inv;
  if (!world.Invert(inv)) return false;
  double lx, ly;
  inv.Apply(px, py, lx, ly);
  if (!InsideMask(lx, ly)) return false;
  return ContentBounds().Contains(lx, ly);
}
