#include "platform/TouchDelivery.h"

#include <algorithm>
#include <cmath>

#include "platform/Display.h"

TouchDelivery::TouchDelivery(Display& display, const DeviceInfo& device)
    : display_(display),
      screenW_(device.screenW),
      screenH_(device.screenH),
      screen_(Letterbox::Of(device.screenW, device.screenH, device.contentW, device.contentH)) {
  display_.WatchRemovals([this](const DisplayObject& gone) { Forget(gone); });
}

TouchDelivery::~TouchDelivery() { display_.WatchRemovals(nullptr); }

void TouchDelivery::FromScreen(TouchPhase phase, double px, double py, int finger) {
  if (phase != TouchPhase::Began) {
    px = std::clamp(px, 0.0, static_cast<double>(screenW_));
    py = std::clamp(py, 0.0, static_cast<double>(screenH_));
  }
  // Screen pixels to content units; kept to a thousandth so a replay delivers the very same values.
  double x = px / screen_.scale + screen_.originX;
  double y = py / screen_.scale + screen_.originY;
  x = std::round(x * 1000) / 1000;
  y = std::round(y * 1000) / 1000;
  waiting_.push_back(FingerTouch{phase, x, y, finger});
}

std::vector<FingerTouch> TouchDelivery::TakeWaiting() {
  std::vector<FingerTouch> out;
  out.swap(waiting_);
  return out;
}

void TouchDelivery::CancelFingersDown() {
  waiting_.clear();
  for (int i = 0; i < Fingers; ++i) {
    if (fingers_[i].down) waiting_.push_back(FingerTouch{TouchPhase::Cancelled, fingers_[i].lastX, fingers_[i].lastY, i});
  }
}

TouchDelivery::Outcome TouchDelivery::Deliver(const FingerTouch& t, const Listener& global) {
  Finger& f = fingers_[Slot(t.finger)];
  if (t.phase == TouchPhase::Began) {
    f.down = true;
    f.startX = t.x;
    f.startY = t.y;
    // A touch that begins is free: a hold left over from an earlier touch of the same finger that
    // never ended is forgotten.
    Free(f);
  } else if (!f.down) {
    return Outcome::Dropped;  // a move or release without a touch that began
  }
  f.lastX = t.x;
  f.lastY = t.y;
  TouchEvent ev;
  ev.phase = t.phase;
  ev.x = t.x;
  ev.y = t.y;
  ev.xStart = f.startX;
  ev.yStart = f.startY;
  ev.id = t.finger;
  const bool lifts = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  if (lifts) f.down = false;

  bool consumed = false;
  if (DisplayObject* holder = f.holder) {
    // A touch with a holder belongs to the holder alone: nothing else under the finger hears it,
    // so a dragged object carries its touch across buttons. Unless the holder consumes it, the
    // global listener still does.
    if (holder->IsLive() && holder->IsShown() && holder->touchListener) {
      ev.target = holder;
      auto listener = holder->touchListener;  // the listener may replace itself
      consumed = listener(ev);
    }
  } else {
    consumed = display_.DispatchTouch(ev);
  }
  // The holder still held the finger while it heard the lift.
  if (lifts) Free(f);
  ev.target = nullptr;
  if (consumed) return Outcome::Consumed;
  if (global) global(ev);
  return Outcome::Unconsumed;
}

TouchDelivery::Outcome TouchDelivery::Deliver(TouchPhase phase, double x, double y, int finger, const Listener& global) {
  return Deliver(FingerTouch{phase, x, y, finger}, global);
}

bool TouchDelivery::Hold(DisplayObject& obj, int finger) {
  Finger& f = fingers_[Slot(finger)];
  if (f.holder && f.holder != &obj) return false;
  for (Finger& other : fingers_) {
    if (other.holder == &obj) other.followed = false;
  }
  f.holder = &obj;
  f.followed = true;
  f.number = finger;
  return true;
}

int TouchDelivery::FingerOf(const DisplayObject& obj) const {
  for (int i = 0; i < Fingers; ++i) {
    if (fingers_[i].holder == &obj && fingers_[i].followed) return fingers_[i].number;
  }
  return -1;
}

void TouchDelivery::LetGo(const DisplayObject& obj) {
  for (Finger& f : fingers_) {
    if (f.holder == &obj && f.followed) Free(f);
  }
}

void TouchDelivery::Forget(const DisplayObject& gone) {
  for (Finger& f : fingers_) {
    if (!f.holder) continue;
    bool inside = !f.holder->IsLive();
    for (const DisplayObject* p = f.holder; p && !inside; p = p->parent()) inside = p == &gone;
    if (inside) Free(f);
  }
}
