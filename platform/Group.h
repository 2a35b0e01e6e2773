#pragma once
#include <memory>
#include <vector>

#include "platform/DisplayObject.h"

class Display;

/// A display object that holds others and draws them in order, first child at the bottom.
class Group : public DisplayObject {
 public:
  Group() = default;
  ~Group() override;

  /// Moves the object to the top of this group (out of whatever group held it).
  void Insert(DisplayObject* obj);
  /// Moves the object to the given drawing position, 1 being the bottom; a position past the end
  /// puts it on top.
  void Insert(int position, DisplayObject* obj);
  /// Takes ownership of a new object and puts it on top.
  template <class T>
  T* Add(std::unique_ptr<T> obj) {
    T* raw = obj.get();
    Adopt(std::move(obj), static_cast<int>(children_.size()) + 1);
    return raw;
  }

  int NumChildren() const { return static_cast<int>(children_.size()); }
  /// The child at a drawing position, 1 being the bottom.
  DisplayObject* Child(int position) const { return children_[static_cast<size_t>(position - 1)].get(); }
  /// The 1-based drawing position of a child, 0 when it is not a child of this group.
  int IndexOf(const DisplayObject* obj) const;

  Rect ContentBounds() const override;
  bool HitTest(double px, double py, const Affine& parentWorld) const override;
  void Advance(double seconds) override;

  /// The display this group belongs to (set on the stage; children find it through their root).
  Display* display = nullptr;

 protected:
  void DrawContent(Renderer& r, const Affine& world, double alpha) const override;
  void MarkRemoved() override;

 private:
  friend class DisplayObject;
  friend class Display;
  void Adopt(std::unique_ptr<DisplayObject> obj, int position);
  std::unique_ptr<DisplayObject> Release(DisplayObject* obj);
  std::vector<std::unique_ptr<DisplayObject>> children_;
};
