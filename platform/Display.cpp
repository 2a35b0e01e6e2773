#include "platform/Display.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Renderer.h"

Display::Display(double contentW, double contentH)
    : contentW_(contentW), contentH_(contentH), visible_{0, 0, contentW, contentH}, stage_(std::make_unique<Group>()) {
  stage_->display = this;
}

Display::~Display() {
  // Children first: their bodies must go before whatever world they live in.
  stage_.reset();
  graveyard_.clear();
}

Group* Display::NewGroup(Group* parent) {
  return (parent ? parent : stage_.get())->Add(std::make_unique<Group>());
}

Image* Display::NewImage(const Texture& tex, Group* parent) {
  return (parent ? parent : stage_.get())->Add(std::make_unique<Image>(tex));
}

void Display::CollectListeners(const DisplayObject* obj, std::vector<DisplayObject*>& out) const {
  if (!obj->isVisible || !obj->IsLive()) return;
  if (obj->touchListener) out.push_back(const_cast<DisplayObject*>(obj));
  if (auto* g = dynamic_cast<const Group*>(obj)) {
    for (const auto& c : g->children_) CollectListeners(c.get(), out);
  }
}

namespace {
/// The content-coordinate box around what an object shows of itself and its shown children.
Rect ShownBox(const DisplayObject& obj, const Affine& parentWorld) {
  if (!obj.isVisible || !obj.IsLive()) return Rect{};
  const Affine world = parentWorld * obj.LocalTransform();
  if (const auto* g = dynamic_cast<const Group*>(&obj)) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (int i = 1; i <= g->NumChildren(); ++i) {
      const Rect b = ShownBox(*g->Child(i), world);
      if (b.Empty()) continue;
      x0 = any ? std::min(x0, b.x) : b.x;
      y0 = any ? std::min(y0, b.y) : b.y;
      x1 = any ? std::max(x1, b.x + b.w) : b.x + b.w;
      y1 = any ? std::max(y1, b.y + b.h) : b.y + b.h;
      any = true;
    }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
  }
  const Rect b = obj.ContentBounds();
  if (b.Empty()) return Rect{};
  const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
  const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    double px, py;
    world.Apply(xs[i], ys[i], px, py);
    x0 = i ? std::min(x0, px) : px;
    y0 = i ? std::min(y0, py) : py;
    x1 = i ? std::max(x1, px) : px;
    y1 = i ? std::max(y1, py) : py;
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect BoxOf(const DisplayObject& o) { return ShownBox(o, o.parent() ? o.parent()->WorldTransform() : Affine{}); }
}  // namespace

Rect Display::HitAreaAmong(size_t which, const std::vector<DisplayObject*>& all, const std::vector<Rect>& boxes) const {
  const DisplayObject& obj = *all[which];
  const Rect box = boxes[which];
  if (box.Empty() || obj.hitReach <= 0) return box;
  // Grown about the middle of the picture, never smaller than the picture itself.
  const double w = std::max(box.w, obj.hitReach), h = std::max(box.h, obj.hitReach);
  double x0 = box.x + box.w / 2 - w / 2, x1 = x0 + w;
  double y0 = box.y + box.h / 2 - h / 2, y1 = y0 + h;
  // A button at the screen's edge grows inwards: no finger lands beyond the edge.
  auto inside = [](double& a0, double& a1, double lo, double hi, double pic0, double pic1) {
    if (a0 < lo) {
      const double shift = std::min(lo - a0, pic0 - a0);
      a0 += shift;
      a1 += shift;
    } else if (a1 > hi) {
      const double shift = std::min(a1 - hi, a1 - pic1);
      a0 -= shift;
      a1 -= shift;
    }
  };
  inside(x0, x1, visible_.x, visible_.x + visible_.w, box.x, box.x + box.w);
  inside(y0, y1, visible_.y, visible_.y + visible_.h, box.y, box.y + box.h);
  for (size_t i = 0; i < all.size(); ++i) {
    const Rect o = boxes[i];
    if (i == which || o.Empty() || Overlap(o, box)) continue;  // one drawn over the other: pictures decide
    // Against another band, each stops at the middle of the gap; against a plain picture, at its edge.
    const bool shared = all[i]->hitReach > 0;
    Rect reach = o;
    if (shared) {
      const double ow = std::max(o.w, all[i]->hitReach), oh = std::max(o.h, all[i]->hitReach);
      reach = Rect{o.x + o.w / 2 - ow / 2, o.y + o.h / 2 - oh / 2, ow, oh};
    }
    if (!Overlap(reach, Rect{x0, y0, x1 - x0, y1 - y0})) continue;
    auto stop = [&](double mine, double theirs) { return shared ? (mine + theirs) / 2 : theirs; };
    // Cut on the side where the other picture lies; of two sides (it lies off a corner), the cut
    // that leaves the larger area.
    double cx0 = x0, cx1 = x1, cy0 = y0, cy1 = y1;
    bool cutX = false, cutY = false;
    if (o.x >= box.x + box.w) {
      cx1 = std::min(x1, stop(box.x + box.w, o.x));
      cutX = true;
    } else if (o.x + o.w <= box.x) {
      cx0 = std::max(x0, stop(box.x, o.x + o.w));
      cutX = true;
    }
    if (o.y >= box.y + box.h) {
      cy1 = std::min(y1, stop(box.y + box.h, o.y));
      cutY = true;
    } else if (o.y + o.h <= box.y) {
      cy0 = std::max(y0, stop(box.y, o.y + o.h));
      cutY = true;
    }
    const double areaX = (cx1 - cx0) * (y1 - y0), areaY = (x1 - x0) * (cy1 - cy0);
    if (cutX && (!cutY || areaX >= areaY)) {
      x0 = cx0;
      x1 = cx1;
    } else if (cutY) {
      y0 = cy0;
      y1 = cy1;
    }
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Display::HitArea(const DisplayObject& obj) const {
  std::vector<DisplayObject*> all;
  CollectListeners(stage_.get(), all);
  std::vector<Rect> boxes;
  size_t which = all.size();
  for (size_t i = 0; i < all.size(); ++i) {
    boxes.push_back(BoxOf(*all[i]));
    if (all[i] == &obj) which = i;
  }
  return which < all.size() && obj.IsShown() ? HitAreaAmong(which, all, boxes) : Rect{};
}

bool Display::DispatchTouch(const TouchEvent& ev) {
  // Which candidates lie under the point, decided before any handler can change the tree.
  std::vector<DisplayObject*> order;
  CollectListeners(stage_.get(), order);
  std::vector<DisplayObject*> hits;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    DisplayObject* o = *it;
    const Affine parentWorld = o->parent() ? o->parent()->WorldTransform() : Affine{};
    if (o->HitTest(ev.x, ev.y, parentWorld)) hits.push_back(o);
  }
  // A finger a little off a small button: the bands of the listeners that reach further.
  std::vector<Rect> boxes(order.size());
  bool anyReach = false;
  for (const DisplayObject* o : order) anyReach = anyReach || o->hitReach > 0;
  std::vector<DisplayObject*> reached;
  if (anyReach) {
    for (size_t i = 0; i < order.size(); ++i) boxes[i] = BoxOf(*order[i]);
    for (size_t i = order.size(); i-- > 0;) {
      if (order[i]->hitReach <= 0 || std::find(hits.begin(), hits.end(), order[i]) != hits.end()) continue;
      if (HitAreaAmong(i, order, boxes).Contains(ev.x, ev.y)) reached.push_back(order[i]);
    }
  }
  for (const auto* list : {&hits, &reached}) {
    for (DisplayObject* o : *list) {
      if (!o->IsLive() || !o->IsShown() || !o->touchListener) continue;
      TouchEvent e = ev;
      e.target = o;
      auto listener = o->touchListener;  // the listener may replace itself
      if (listener(e)) return true;
    }
  }
  return false;
}

void Display::Draw(Renderer& r, unsigned rgb) const {
  r.Begin(rgb);
  stage_->Draw(r, Affine{}, 1.0);
  r.End();
}

void Display::Bury(std::unique_ptr<DisplayObject> obj) {
  if (removals_) removals_(*obj);
  graveyard_.push_back(std::move(obj));
}

void Display::Collect() { graveyard_.clear(); }
