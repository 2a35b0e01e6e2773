#pragma once
#include <cstdint>

#include "frame/Actor.h"

struct Game;

/// The actor registered under `serial` while it is still in the registry (retired or not), else
/// null. Looks only at the registry, never at a finalized actor's memory.
Actor* FindActor(const Game& g, uint64_t serial);

/// A reference to an actor that may be kept across frames: props, effects riding on cars,
/// bodies and timed captions hold their partners this way.
///
/// The contract: a plain `Actor*` is good only while its actor is known to be in the registry
/// (the actor itself, `this`, a child its owner keeps until its own Kill, or one just taken from a
/// list that Kill maintains, like `cars`). Once the actor has been finalized its memory is gone
/// and a later actor may be given the same address. Whatever must outlive that keeps a handle
/// instead and asks it each time: `Get` gives the actor while it is in the registry (also while
/// it is retired but not yet finalized; see `killed`) and null from the start of the frame that
/// finalizes it on. Retiring through a handle (`KillActor(g, handle)`) after that does nothing.
/// The check is a lookup of the actor's serial number, which is never reused.
template <class T>
class ActorHandle {
 public:
  ActorHandle() = default;
  /// `actor` must be in the registry when the handle is made (or null).
  ActorHandle(T* actor) : actor_(actor), serial_(actor ? actor->serial : 0) {}  // implicit, like the pointer

  T* Get(const Game& g) const { return serial_ != 0 && FindActor(g, serial_) ? actor_ : nullptr; }
  void Reset() { *this = ActorHandle(); }

 private:
  T* actor_ = nullptr;
  uint64_t serial_ = 0;
};
