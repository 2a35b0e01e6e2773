#pragma once
#include "frame/Actor.h"

struct Game;
class DisplayObject;
class Group;

/// The bridge across the bottom of the play screen: it rises into view when an area starts and
/// sinks out of sight on the way back to the menu. Zibb stands on it and follows it.
class Bridge : public Actor {
 public:
  explicit Bridge(Game& game) : g(game) {}

  Game& g;
  /// In layerTop at the visible screen's left edge: nine columns of three rows of tiles.
  Group* group = nullptr;
  double y0 = 0;       ///< the offset when shown
  double y1 = 0;       ///< and when hidden
  double yoffset = 0;  ///< the offset now
  static constexpr int Hidden = 1, Shown = 2;
  int state = 0;       ///< Shown, or anything else for hidden (nothing set at first)

  /// Rises into view, drawn in layerTop under everything else there.
  void Show();
  void Hide() { state = Hidden; }
  /// Sinks out of sight behind `cover` (drawn just below it, in its group): the way back to the
  /// menu, whose picture must not have the bridge and Zibb slide down over it.
  void HideBehind(DisplayObject& cover);
  /// Slides the offset towards its goal and places the group.
  void Tick() override;
};

/// Makes the bridge, hidden, and registers it as the screens' `bridge`.
Bridge* NewBridge(Game& g);

/// Where the bridge's base line (the bottom row of tiles) lies inside its group: where Zibb's feet
/// are, on every screen.
double BridgeBaseLine(const Game& g);
