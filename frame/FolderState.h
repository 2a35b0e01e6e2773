#pragma once
#include <stdexcept>

/// The folders above the frame that keep a state of their own in the game object, bottom to top.
enum class StateSlot { assets, traffic, objects, progression, screens };
inline constexpr int StateSlotCount = 5;

/// Tells the states apart by type: one address per state type.
template <class T>
inline constexpr char StateTag = 0;

/// The folders' own states, held by the game object without its knowing their types. Each folder
/// defines its state (`struct TrafficState { static constexpr StateSlot slot = …; … }`) and reaches
/// it through an accessor of its own (`Traffic(g)`, `Screens(g)`, …), which makes it empty on first
/// use; the folders above reach it through the same accessor, the folders below not at all.
/// States go top to bottom, after the actors.
class FolderStates {
 public:
  FolderStates() = default;
  ~FolderStates() {
    for (int i = StateSlotCount - 1; i >= 0; --i) {
      if (slots_[i].state) slots_[i].destroy(slots_[i].state);
    }
  }
  FolderStates(const FolderStates&) = delete;
  FolderStates& operator=(const FolderStates&) = delete;

  /// The state of type T, made on first use. Making an empty state changes nothing a rule or a
  /// dump can see, so a reader of a const game may make it too.
  template <class T>
  T& Get() const {
    Slot& s = slots_[static_cast<int>(T::slot)];
    if (!s.state) {
      s.state = new T();
      s.destroy = [](void* p) { delete static_cast<T*>(p); };
      s.tag = &StateTag<T>;
    } else if (s.tag != &StateTag<T>) {
      throw std::logic_error("two folder states claim one slot");
    }
    return *static_cast<T*>(s.state);
  }
  /// The state of type T, or null while nothing has made it.
  template <class T>
  const T* Find() const {
    const Slot& s = slots_[static_cast<int>(T::slot)];
    return s.tag == &StateTag<T> ? static_cast<const T*>(s.state) : nullptr;
  }

 private:
  struct Slot {
    void* state = nullptr;
    void (*destroy)(void*) = nullptr;
    const void* tag = nullptr;
  };
  mutable Slot slots_[StateSlotCount];
};
