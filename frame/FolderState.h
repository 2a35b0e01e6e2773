#pragma once
#include <utility>

/// One folder's own state, held by the game object, which sees the type only declared: the folder
/// that defines the type makes it with Make, and so also says how it is destroyed. The game object
/// thus holds each folder's state by its real type, and nothing reaches it through a cast.
template <class T>
class FolderState {
 public:
  FolderState() = default;
  ~FolderState() { Reset(); }
  FolderState(const FolderState&) = delete;
  FolderState& operator=(const FolderState&) = delete;

  /// Makes the state afresh (dropping any earlier one) and returns it.
  template <class... Args>
  T& Make(Args&&... args) {
    Reset();
    state_ = new T(std::forward<Args>(args)...);
    destroy_ = [](T* s) { delete s; };
    return *state_;
  }
  void Reset() {
    if (state_) destroy_(state_);
    state_ = nullptr;
    destroy_ = nullptr;
  }
  T* get() const { return state_; }
  T* operator->() const { return state_; }
  T& operator*() const { return *state_; }
  explicit operator bool() const { return state_ != nullptr; }

 private:
  T* state_ = nullptr;
  void (*destroy_)(T*) = nullptr;
};
