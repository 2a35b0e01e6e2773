#pragma once
#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;

/// What Zibb is doing: nodding through his idle, or one of his reactions to a round.
enum class ZibbPose { Idle, Cheer, Wince };

/// Zibb on the bridge: follows the bridge's height (the bridge is ticked first) and nods through
/// the idle keyframes. Once the objects are dropped he cheers when they hit a car, or winces when
/// all of them have come down and WinceDelay has passed without a hit; after a reaction he goes
/// back to his idle. His reactions only show; no rule reads them.
class Zibb : public Actor {
 public:
  explicit Zibb(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< in layerTop; its origin is where Zibb's feet stand
  Sprite* torso = nullptr;
  Sprite* head = nullptr;
  int frame = 1;
  ZibbPose pose = ZibbPose::Idle;
  int hitsSeen = 0;     ///< the round's hits he has cheered already
  bool winced = false;  ///< he has winced at this round
  /// In a story dialog: the face he pulls (a frame of _ZibbFaces over his head; 0: none), whether
  /// he talks (he bobs) or listens (darkened).
  Sprite* face = nullptr;
  int faceShown = 0;
  bool talking = false, listening = false;
  double talkTime = 0;

  void Tick() override;

 private:
  void React();
  void Start(ZibbPose p);
};

/// Makes Zibb at keyframe 1 and registers him as the screens' `zibb`. Needs the bridge.
Zibb* NewZibb(Game& g);
/// "idle", "cheer" or "wince".
const char* ZibbPoseName(ZibbPose p);
