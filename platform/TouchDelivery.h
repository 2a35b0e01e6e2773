#pragma once
#include <functional>
#include <vector>

#include "platform/DeviceInfo.h"
#include "platform/Letterbox.h"
#include "platform/TouchEvent.h"

class Display;
class DisplayObject;

/// The one rule by which a touch reaches the game, for the main loop and the tests alike.
///
/// A live touch comes in screen pixels (FromScreen) and waits for the next frame in content units.
/// Each finger is followed from its press: a press records where the touch began, a move or
/// release of a finger that is not down is dropped, and a release or cancel lifts the finger.
/// A finger that an object holds gives its events to that object alone (while it is live, shown
/// and listening); any other goes to the display's listeners under the point, topmost first. What
/// no object consumed goes to the game's global listener.
///
/// Who holds a finger is kept here and nowhere else: a finger holds at most one object (so one
/// finger drags one object), a press begins with the finger free, and the finger lets go when it
/// lifts or the object leaves the display tree. Several fingers may hold one object; it follows
/// the one that took it last.
class TouchDelivery {
 public:
  using Listener = std::function<void(const TouchEvent&)>;
  /// Fingers 0 (the mouse) to 63; a higher number shares the slot of its remainder.
  static constexpr int Fingers = 64;

  /// Delivers to `display`, whose content is letterboxed into the device's screen. Both must
  /// outlive it.
  TouchDelivery(Display& display, const DeviceInfo& device);
  ~TouchDelivery();
  TouchDelivery(const TouchDelivery&) = delete;
  TouchDelivery& operator=(const TouchDelivery&) = delete;

  /// What became of a touch.
  enum class Outcome {
    Dropped,     ///< a move or release of a finger that is not down: nothing heard it
    Consumed,    ///< an object of the display consumed it
    Unconsumed,  ///< no object consumed it; the global listener heard it
  };

  /// A finger at a point of the device screen, in its pixels, kept for the next frame. A finger
  /// on the screen that slides past its edge (into a window's bands, or out of the window with
  /// the mouse still held) stays at the edge, as on a phone: nothing it drags can end up where it
  /// can be neither seen nor touched again. A press out there touches nothing and stays as it is.
  /// The point is kept in content units to a thousandth, as a touch script records it.
  void FromScreen(TouchPhase phase, double screenX, double screenY, int finger);
  /// Whether live touches wait for the next frame.
  bool Waiting() const { return !waiting_.empty(); }
  /// The live touches that arrived since the last call, in order of arrival.
  std::vector<FingerTouch> TakeWaiting();
  /// For a program that went into the background while fingers were on the screen: the touches
  /// waiting are forgotten, and a cancel waits instead for every finger that is down, at its last
  /// place, in finger order (it will not be seen lifting).
  void CancelFingersDown();

  /// Delivers a touch of content coordinates now. `global` may be empty.
  Outcome Deliver(const FingerTouch& touch, const Listener& global);
  /// The same, given by its phase and position, as a finger of a test does.
  Outcome Deliver(TouchPhase phase, double x, double y, int finger, const Listener& global);

  /// Whether a touch of that finger is under way.
  bool Down(int finger) const { return fingers_[Slot(finger)].down; }

  /// Makes `obj` hold the finger's touch: every later event of it goes to obj alone, until the
  /// finger lifts, obj lets go, or obj leaves the display tree; obj follows this finger from now
  /// on. False, and nothing changes, when the finger already holds another object.
  bool Hold(DisplayObject& obj, int finger);
  /// The object that holds the finger's touch, or null.
  DisplayObject* Holder(int finger) const { return fingers_[Slot(finger)].holder; }
  /// The finger that `obj` follows (the one that took it last and still holds it), or -1.
  int FingerOf(const DisplayObject& obj) const;
  /// `obj` lets go of the finger it follows; other fingers that hold it keep it until they lift.
  void LetGo(const DisplayObject& obj);

 private:
  struct Finger {
    bool down = false;
    double startX = 0, startY = 0;
    double lastX = 0, lastY = 0;
    DisplayObject* holder = nullptr;
    bool followed = false;  ///< the holder follows this finger
    int number = 0;         ///< the finger's number as its holder took it
  };
  static int Slot(int finger) { return finger & (Fingers - 1); }
  /// Lets go of every hold on the removed subtree `gone`, and on any object no longer live.
  void Forget(const DisplayObject& gone);
  void Free(Finger& f) {
    f.holder = nullptr;
    f.followed = false;
  }

  Display& display_;
  int screenW_, screenH_;
  Letterbox screen_;
  std::vector<FingerTouch> waiting_;
  Finger fingers_[Fingers];
};
