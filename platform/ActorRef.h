#pragma once

/// What a display object carrying a physics body points back to: the game's actor that owns it.
/// The platform never looks inside; it hands the reference back with collision events.
class ActorRef {
 public:
  virtual ~ActorRef() = default;
};
