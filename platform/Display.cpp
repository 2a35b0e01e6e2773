#include "platform/Display.h"

#include "platform/Image.h"
#include "platform/Renderer.h"

Display::Display(double contentW, double contentH)
    : contentW_(contentW), contentH_(contentH), stage_(std::make_unique<Group>()) {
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
  if (obj->touch) out.push_back(const_cast<DisplayObject*>(obj));
  if (auto* g = dynamic_cast<const Group*>(obj)) {
    for (const auto& c : g->children_) CollectListeners(c.get(), out);
  }
}

bool Display::DispatchTouch(const TouchEvent& ev) {
  // A touch that begins has no holder yet: a focus left over from an earlier touch of the same
  // finger that never ended is forgotten.
  if (ev.phase == TouchPhase::Began) focus_.erase(ev.id);
  DisplayObject* focused = nullptr;
  if (auto it = focus_.find(ev.id); it != focus_.end()) focused = it->second;
  if (ev.phase == TouchPhase::Ended || ev.phase == TouchPhase::Cancelled) focus_.erase(ev.id);

  // A touch with a holder belongs to the holder alone: nothing else under the finger hears it, so a
  // dragged object carries its touch across buttons. Unless the holder consumes it, the global
  // listener still does.
  if (focused) {
    if (!focused->IsLive() || !focused->IsShown() || !focused->touch) return false;
    TouchEvent e = ev;
    e.target = focused;
    auto handler = focused->touch;  // the handler may replace itself
    return handler(e);
  }

  // Which candidates lie under the point, decided before any handler can change the tree.
  std::vector<DisplayObject*> order;
  CollectListeners(stage_.get(), order);
  std::vector<DisplayObject*> hits;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    DisplayObject* o = *it;
    const Affine parentWorld = o->parent() ? o->parent()->WorldTransform() : Affine{};
    if (o->HitTest(ev.x, ev.y, parentWorld)) hits.push_back(o);
  }
  for (DisplayObject* o : hits) {
    if (!o->IsLive() || !o->IsShown() || !o->touch) continue;
    TouchEvent e = ev;
    e.target = o;
    auto handler = o->touch;
    if (handler(e)) return true;
  }
  return false;
}

void Display::SetFocus(DisplayObject* obj, int id) {
  if (obj) {
    focus_[id] = obj;
  } else {
    focus_.erase(id);
  }
}

void Display::Draw(Renderer& r, unsigned rgb) const {
  r.Begin(rgb);
  stage_->Draw(r, Affine{}, 1.0);
  r.End();
}

void Display::Bury(std::unique_ptr<DisplayObject> obj) {
  for (auto it = focus_.begin(); it != focus_.end();) {
    bool inside = false;
    for (const DisplayObject* p = it->second; p; p = p->parent()) {
      if (p == obj.get()) inside = true;
    }
    it = inside || !it->second->IsLive() ? focus_.erase(it) : std::next(it);
  }
  graveyard_.push_back(std::move(obj));
}

void Display::Collect() { graveyard_.clear(); }
