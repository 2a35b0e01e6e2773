#pragma once
#include <memory>

#include "frame/Actor.h"
#include "screens/Speaker.h"
#include "screens/ZibbPortrait.h"

struct Game;
class Group;
class Sprite;

/// The boss, who rises into the bottom-left corner to speak a story dialog and sinks away after
/// it, nodding through his idle keyframes all the while; in the dialog he pulls the face each line
/// asks for, bobs while he talks and is darkened while Zibb does. Zibb's close-up comes and goes
/// with him, facing him from the other corner. Made once (hidden) when play starts.
class Boss : public Actor, public Speaker {
 public:
  explicit Boss(Game& game) : g(game) {}

  Game& g;
  /// In layerTop, mirrored (horizontal scale −1), at the visible screen's left.
  Group* group = nullptr;
  Sprite* torso = nullptr;
  Sprite* head = nullptr;
  int frame = 1;
  double y0 = 0;  ///< the group's y when shown
  double y1 = 0;  ///< and when hidden
  static constexpr int Hidden = 1, Shown = 2;
  int state = Hidden;  ///< hidden or hiding; shown or showing
  double t = 1;        ///< the slide, 0 to 1
  /// In a story dialog: the face he pulls (a frame of _BossFaces, drawn in his head's place).
  Sprite* face = nullptr;
  /// Zibb close up, rising and sinking with him.
  std::unique_ptr<ZibbPortrait> zibbCloseUp;

  /// Starts rising from the hidden height, and Zibb's close-up with him.
  void Show();
  /// Starts sinking from the shown height, and Zibb's close-up with him.
  void Hide();
  void Tick() override;
};

/// Makes the boss out of sight and registers him as the screens' `boss`.
Boss* NewBoss(Game& g);
