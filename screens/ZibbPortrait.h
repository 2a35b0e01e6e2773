#pragma once
#include <memory>

#include "screens/Speaker.h"

struct Game;
class Group;
class Sprite;

/// Zibb close up for a story dialog: he rises into the bottom-right corner, facing the boss across
/// the screen and as large as him, and sinks away after the dialog, nodding through Zibb's idle
/// keyframes all the while. In the dialog he pulls the face each line asks for, bobs while he
/// talks and is darkened while the boss does. While he is up, Zibb on the bridge is out of sight,
/// so that there is one Zibb on the screen. The boss brings him: made with the boss (hidden), he
/// rises and sinks with him, and moves on with the boss's frames.
class ZibbPortrait : public Speaker {
 public:
  explicit ZibbPortrait(Game& game) : g(game) {}

  Game& g;
  /// In layerUI, scaled up by ZibbPortraitScale, at the visible screen's right; its origin is
  /// where Zibb's feet would stand, below the screen's bottom.
  Group* group = nullptr;
  /// From _ZibbPortrait, drawn as fine as they are shown.
  Sprite* torso = nullptr;
  Sprite* head = nullptr;
  /// The face a line gives him (a frame of _ZibbPortraitFaces, in his head's place).
  Sprite* face = nullptr;
  int frame = 1;
  double y0 = 0;  ///< the group's y when shown
  double y1 = 0;  ///< and when hidden
  bool shown = false;  ///< shown or rising; else hidden or sinking
  double t = 1;        ///< the slide, 0 to 1
  bool hidBridgeZibb = false;  ///< he has put Zibb on the bridge out of sight

  /// Starts rising from the hidden height, in front of the interface already up; hides Zibb on
  /// the bridge.
  void Show();
  /// Starts sinking from the shown height; Zibb on the bridge is back once he is out of sight.
  void Hide();
  /// Whether any of him is on the screen.
  bool OnScreen() const { return shown || t < 1; }
  /// His frame: the slide and the nod moved on by `dt` seconds, the line's face, bob and shade.
  void Tick(double dt);
};

/// Makes Zibb's close-up, out of sight.
std::unique_ptr<ZibbPortrait> NewZibbPortrait(Game& g);
