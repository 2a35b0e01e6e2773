#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Group.h"
#include "platform/TouchEvent.h"

class Renderer;
class Texture;
class Image;

/// The display tree's root (the stage) with the order of touch listeners and deferred destruction.
///
/// Touch dispatch of a touch that no object holds (TouchDelivery keeps who holds a finger): the
/// event goes to every live, shown object with a touch listener under the point, topmost first
/// (reverse drawing order), until one consumes it. A touch that lands on no listener's picture, or
/// that no listener under the point consumed, then goes to the listeners with a `hitReach` whose
/// hit area holds the point (topmost first). The list of candidates is taken before any listener
/// runs, so listeners that add or remove listeners change only later events, and an object removed
/// during the dispatch is skipped.
class Display {
 public:
  Display(double contentW, double contentH);
  ~Display();

  double ContentW() const { return contentW_; }
  double ContentH() const { return contentH_; }

  /// The stage: the layers and every object that was put in no other group.
  Group& Stage() { return *stage_; }
  /// The stage for looking only: what is shown, where, never a change.
  const Group& Stage() const { return *stage_; }

  /// A new empty group on top of the stage, or of `parent`.
  Group* NewGroup(Group* parent = nullptr);
  /// A new image of a whole texture on top of the stage, or of `parent`. The texture must outlive it.
  Image* NewImage(const Texture& tex, Group* parent = nullptr);

  /// Delivers one touch event to the listeners under its point; returns true when one consumed it.
  bool DispatchTouch(const TouchEvent& ev);
  /// The part of the content coordinates that lies on the screen (the content itself unless set):
  /// hit areas stay on it, since no touch lands beyond it.
  void SetVisibleArea(const Rect& area) { visible_ = area; }
  /// Where touches reach a shown listener, in content coordinates: the box of its picture, or with
  /// a `hitReach` that box grown about its middle to at least hitReach by hitReach, stopped at
  /// every other shown listener's picture that lies apart from its own, and, against another
  /// listener with a reach, at the middle of the gap between the two pictures. Empty for an object
  /// that is not a shown listener.
  Rect HitArea(const DisplayObject& obj) const;

  /// Told of every subtree as it is removed, before its memory waits for Collect, so that what
  /// keeps hold of objects of the tree (the touch delivery) lets go of them; null to stop.
  void WatchRemovals(std::function<void(const DisplayObject& removed)> watcher) { removals_ = std::move(watcher); }

  /// Draws the whole tree, the stage's children bottom to top, after clearing to `rgb`.
  void Draw(Renderer& r, unsigned rgb) const;

  /// Moves every playing sprite on by `seconds`; called by the main loop once per frame.
  void Advance(double seconds) { stage_->Advance(seconds); }

  /// Frees the memory of removed objects. Called by the main loop between frames.
  void Collect();
  /// Called by RemoveSelf: keeps the removed subtree alive until Collect, telling the watcher.
  void Bury(std::unique_ptr<DisplayObject> obj);
  size_t Buried() const { return graveyard_.size(); }

 private:
  void CollectListeners(const DisplayObject* obj, std::vector<DisplayObject*>& out) const;
  /// The hit area of `obj` among the listeners `all`, whose picture boxes are `boxes`.
  Rect HitAreaAmong(size_t which, const std::vector<DisplayObject*>& all, const std::vector<Rect>& boxes) const;
  double contentW_, contentH_;
  Rect visible_;
  std::unique_ptr<Group> stage_;
  std::vector<std::unique_ptr<DisplayObject>> graveyard_;
  std::function<void(const DisplayObject&)> removals_;
};
