#pragma once
#include <array>
#include <functional>
#include <string>

#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;
struct TouchEvent;

/// What a button runs when it is released: called with the button's `eventData`.
using ButtonEvent = std::function<void(Actor* eventData)>;

/// A sprite button of the buttons sheet with a pressed look, click sounds and a callback.
///
/// Looks: frame 1 released, frame 2 pressed (or toggled off), frame 3 disabled. A press ("began"
/// on the button while it is toggled on) plays the click-down sound and shows the pressed look; the
/// release on the button ("ended") plays the click-up sound, shows the released look again and then
/// runs the callback. The button consumes every touch that lands on it, enabled or not. A touch
/// that reaches no object cancels a press through OnTouchSomethingElse, so a finger lifted away
/// from the button runs nothing. A button whose group is hidden, or lies in a hidden group, gets no
/// touches at all: screens hide a button for as long as it must not be pressed. A button smaller
/// than a fingertip (ButtonHitReach) also answers touches just off its picture, where no other
/// target lies (the group's `hitReach`, see Display::HitArea); what is drawn stays as it is.
class Button : public Actor {
 public:
  explicit Button(Game& game) : g(game) {}

  Game& g;
  /// The button's picture, a set of the buttons sheet; child of `group`.
  Sprite* base = nullptr;
  /// Holds `base` and listens for touches. Made at the top of the display, above every layer; the
  /// caller places it and may move it into a group or layer of its own.
  Group* group = nullptr;
  /// The frames of the three looks: released, pressed, disabled.
  std::array<int, 3> frames = {1, 2, 3};
  ButtonEvent event;
  Actor* eventData = nullptr;
  bool toggled = true;
  bool enabled = true;
  /// Set between a press and its release or cancellation.
  bool beingPressed = false;

  /// Sets `toggled`: the released look when on, the pressed look when off.
  void Toggle(bool on);
  /// Sets `enabled`: the released look when on, the disabled look when off.
  void Enable(bool on);
  /// Cancels a press: clears `beingPressed` and, if enabled, shows the look `toggled` gives.
  void OnTouchSomethingElse() override;
  /// Removes the group (and the picture) from the display. Retire a button with KillActor.
  void Kill() override;

  /// The group's touch handler: the press, the release and the callback. Always consumes.
  bool Touch(const TouchEvent& ev);
};

/// Makes a button of a set of the buttons sheet (e.g. "_OkayButton"), registered as an actor,
/// toggled on, enabled, at 0, 0 on top of the display. `event` may be empty; `eventData` is what it
/// is called with.
Button* NewButton(Game& g, const std::string& set, ButtonEvent event = {}, Actor* eventData = nullptr);
