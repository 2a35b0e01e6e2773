/*
 * Keeps an ordered list of owned children and walks it to draw, advance, measure and hit-test
 * them. Adopt and Release change the list and the child's parent_ link together, and Insert moves
 * an object by calling one after the other. Drawing and hit-testing pass this group's world
 * transform down.
 */
#include "platform/Group.h"

#include <algorithm>
#include <limits>

Group::~Group() = default;

void Group::Adopt(std::unique_ptr<DisplayObject> obj, int position) {
  obj->parent_ = this;
  const int n = static_cast<int>(children_.size());
  // With 3 children, positions 1 to 4 give indexes 0 to 3; 0 is raised to the bottom and a huge
  // value lowered to the top.
  const int at = std::clamp(position, 1, n + 1) - 1;
  children_.insert(children_.begin() + at, std::move(obj));
}

std::unique_ptr<DisplayObject> Group::Release(DisplayObject* obj) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == obj) {
      // Moved out before the erase, which would otherwise destroy the object.
      std::unique_ptr<DisplayObject> out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

int Group::IndexOf(const DisplayObject* obj) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == obj) return static_cast<int>(i) + 1;
  }
  return 0;
}

void Group::Insert(DisplayObject* obj) { Insert(std::numeric_limits<int>::max(), obj); }

void Group::Insert(int position, DisplayObject* obj) {
  if (!obj || obj == this || !obj->IsLive()) return;
  // A group cannot be put inside its own subtree.
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (p == obj) return;
  }
  std::unique_ptr<DisplayObject> owned;
  if (obj->parent_) {
    owned = obj->parent_->Release(obj);
  } else {
    return;  // only objects that live in the tree can move; free-standing ones are added with Add
  }
  // The release came first, so within one group the position counts the remaining children: in A,
  // B, C, moving A to 2 gives B, A, C.
  Adopt(std::move(owned), position);
}

Rect Group::ContentBounds() const {
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  bool any = false;
  for (const auto& c : children_) {
    const Rect b = c->ContentBounds();
    if (b.Empty()) continue;
    const Affine m = c->LocalTransform();
    // Any corner can become the extreme once rotated: a 10 by 20 child given a quarter turn
    // measures 20 by 10.
    const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
    const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
    for (int i = 0; i < 4; ++i) {
      double px, py;
      m.Apply(xs[i], ys[i], px, py);
      minX = std::min(minX, px);
      maxX = std::max(maxX, px);
      minY = std::min(minY, py);
      maxY = std::max(maxY, py);
    }
    any = true;
  }
  if (!any) return Rect{};
  return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool Group::HitTest(double px, double py, const Affine& parentWorld) const {
  if (!isVisible || !IsLive()) return false;
  const Affine world = parentWorld * LocalTransform();
  if (HasMask()) {
    Affine inv;
    // The mask is tested in local units, so a transform that cannot be inverted counts as a miss.
    if (!world.Invert(inv)) return false;
    double lx, ly;
    inv.Apply(px, py, lx, ly);
    if (!InsideMask(lx, ly)) return false;
  }
  for (const auto& c : children_) {
    if (c->HitTest(px, py, world)) return true;
  }
  return false;
}

void Group::DrawContent(Renderer& r, const Affine& world, double alpha) const {
  for (const auto& c : children_) c->Draw(r, world, alpha);
}

void Group::MarkRemoved() {
  DisplayObject::MarkRemoved();
  for (auto& c : children_) c->MarkRemoved();
}

void Group::Advance(double seconds) {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Advance(seconds);
}
