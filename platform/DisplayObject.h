#pragma once
#include <functional>
#include <memory>

#include "platform/Affine.h"
#include "platform/Body.h"
#include "platform/Rect.h"
#include "platform/TouchEvent.h"

class ActorRef;
class Group;
class Renderer;

/// A node of the display tree. Position, scale and rotation are in the parent's content
/// coordinates (degrees, clockwise on the y-down screen); the object's reference point sits at
/// (x, y) and rotation and scale turn about it. Owned by its parent group; `RemoveSelf` destroys it.
class DisplayObject {
 public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double rotation = 0;
  double alpha = 1;
  /// The colours it and all it holds are drawn in are multiplied by this: 1 as drawn, less darker.
  double brightness = 1;
  bool isVisible = true;
  /// The local point that lies at (x, y): the centre of an image, the registration point of a
  /// sprite, the origin of a group.
  double xReference = 0, yReference = 0;

  /// The actor that owns the body this object carries; handed back with collision events.
  ActorRef* actor = nullptr;

  /// Hears the touches that land on this object (while it and its ancestors are visible) and
  /// those of a finger that holds it, before the objects beneath it; returning true consumes the
  /// event.
  std::function<bool(const TouchEvent&)> touchListener;
  /// The least width and height, in content units, of the area where touches reach this object
  /// (0: its picture only). A listener whose picture is smaller also gets the touches that land
  /// on no listener's picture within a band about its picture's middle, grown to this size but
  /// never over another listener's picture nor past the middle of the gap to another band
  /// (Display::HitArea), so that a finger a little off a small button still presses it.
  double hitReach = 0;

  Group* parent() const { return parent_; }
  Body* body() const { return body_.get(); }
  /// False once the object has been removed; a removed object receives no events and is not drawn.
  bool IsLive() const { return !removed_; }
  /// True when this object and all its ancestors are visible.
  bool IsShown() const;

  /// Width and height of what the object shows, in its own units, without its own scale.
  double Width() const { return ContentBounds().w; }
  double Height() const { return ContentBounds().h; }
  /// The local rectangle the object's own pixels (or, for a group, its children) cover, before the
  /// reference point shift; empty when it shows nothing.
  virtual Rect ContentBounds() const = 0;

  /// The transform from this object's local coordinates into its parent's.
  Affine LocalTransform() const { return Affine::Local(x, y, rotation, xScale, yScale, xReference, yReference); }
  /// The transform from local coordinates into content coordinates.
  Affine WorldTransform() const;

  /// Clips what this object draws to a rectangle of w × h centred on (maskX, maskY) in its local
  /// coordinates. Only axis-aligned clipping is done, which is what a rectangular mask needs.
  void SetMask(double w, double h);
  void ClearMask() { hasMask_ = false; }
  bool HasMask() const { return hasMask_; }
  /// True when the local point lies inside the mask, or there is no mask.
  bool InsideMask(double lx, double ly) const {
    return !hasMask_ || Rect{maskX - maskW_ / 2, maskY - maskH_ / 2, maskW_, maskH_}.Contains(lx, ly);
  }
  double maskX = 0, maskY = 0;

  /// Takes the object out of its parent and destroys it with its subtree and any bodies they carry.
  /// Safe to call from inside touch and collision handlers: the memory is released later, at the
  /// display's next collection point, and a removed object gets no more events.
  void RemoveSelf();

  /// Draws the object and its subtree. `world` is the parent's world transform.
  void Draw(Renderer& r, const Affine& parentWorld, double parentAlpha) const;
  /// True when the content point (px, py) lies on something this object draws.
  virtual bool HitTest(double px, double py, const Affine& parentWorld) const;
  /// Moves animations of this object and its subtree on by `seconds`; the main loop calls it on
  /// the stage once per frame. Only sprites animate.
  virtual void Advance(double /*seconds*/) {}

 protected:
  DisplayObject() = default;
  virtual void DrawContent(Renderer& r, const Affine& world, double alpha) const = 0;
  virtual void MarkRemoved();

 private:
  friend class Group;
  friend class PhysicsWorld;
  Group* parent_ = nullptr;
  std::unique_ptr<Body> body_;
  bool removed_ = false;
  bool hasMask_ = false;
  double maskW_ = 0, maskH_ = 0;
};
