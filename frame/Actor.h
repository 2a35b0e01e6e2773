#pragma once
#include <cstdint>

#include "frame/BodyKind.h"
#include "platform/ActorRef.h"

/// Every game object with behaviour is an actor in the game's one list. Its operations are
/// optional: the defaults do nothing, and the frame loop calls them in its documented order.
/// Actors are owned by the registry: made with NewActor-style constructors, retired with
/// KillActor, finalized (Kill, then destroyed) at the start of the next frame. Whoever keeps an
/// actor across frames keeps an ActorHandle to it, not the pointer.
class Actor : public ActorRef {
 public:
  ~Actor() override = default;

  /// Set by KillActor; a retired actor is never revived.
  bool killed = false;
  /// The registry's number for this actor: 1, 2, 3, ... in registration order, never reused.
  uint64_t serial = 0;

  /// Once every frame, in registration order (also in the frame of creation).
  virtual void Tick() {}
  /// At the start of the frame after `other` was retired, before any retired actor is finalized.
  virtual void OtherKilled(Actor* other) { (void)other; }
  /// Once, at the start of the frame after retirement: release display objects, leave lists.
  virtual void Kill() {}
  /// Whenever the playing field is reset.
  virtual void OnResetLevel() {}
  /// On the return to the main menu, after the reset.
  virtual void OnGoToMM() {}
  /// For every touch event that no touched object consumed.
  virtual void OnTouchSomethingElse() {}
  /// What the body this actor carries is, for the car's collision rule; None unless a class says.
  virtual BodyKind Kind() const { return BodyKind::None; }
  /// When this actor's body begins to touch another; speed in content units per second.
  virtual void OnCollision(double speed, Actor* other) {
    (void)speed;
    (void)other;
  }
};
