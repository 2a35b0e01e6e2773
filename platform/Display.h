#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Group.h"
#include "platform/TouchEvent.h"

class Renderer;
class Texture;
class Image;

/// The display tree's root (the stage) with touch dispatch and deferred destruction.
///
/// Touch dispatch, for each event: an object holding the touch's focus gets it, and no other object
/// does; a touch without a holder goes to every live, shown object with a touch handler under the
/// point, topmost first (reverse drawing order), until one consumes it; an unconsumed event goes to
/// the global listener. A touch that begins has no holder. The list of candidates
/// is taken before any handler runs, so handlers that add or remove listeners change only later
/// events, and an object removed during the dispatch is skipped.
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

  /// Delivers one touch event; returns true when some object consumed it.
  bool DispatchTouch(const TouchEvent& ev);
  /// Makes obj the only object to receive the later events of touch `id`, until the touch ends or
  /// the focus is given to none (obj = nullptr).
  void SetFocus(DisplayObject* obj, int id);

  /// Draws the whole tree, the stage's children bottom to top, after clearing to `rgb`.
  void Draw(Renderer& r, unsigned rgb) const;

  /// Moves every playing sprite on by `seconds`; called by the main loop once per frame.
  void Advance(double seconds) { stage_->Advance(seconds); }

  /// Frees the memory of removed objects. Called by the main loop between frames.
  void Collect();
  /// Called by RemoveSelf: keeps the removed subtree alive until Collect and forgets its focus.
  void Bury(std::unique_ptr<DisplayObject> obj);
  size_t Buried() const { return graveyard_.size(); }

 private:
  void CollectListeners(const DisplayObject* obj, std::vector<DisplayObject*>& out) const;
  double contentW_, contentH_;
  std::unique_ptr<Group> stage_;
  std::vector<std::unique_ptr<DisplayObject>> graveyard_;
  std::map<int, DisplayObject*> focus_;
};
