#pragma once
#include "frame/Actor.h"
#include "screens/Speaker.h"

struct Game;
class Group;
class Sprite;

/// What Zibb is doing: nodding through his idle, or one of his reactions to a round.
enum class ZibbPose { Idle, Cheer, Wince, Flinch };

/// Zibb on the bridge: follows the bridge's height (the bridge is ticked first) and nods through
/// the idle keyframes. While the drop button is up he steps aside, clear of it, and points at it.
/// Once the objects are dropped he cheers when they hit a car (arms up, hopping with squash and
/// stretch, his cap flying off), or winces when all of them have come down and WinceDelay has
/// passed without a hit (hunched, eyes screwed up, hands to his head, sweating). An explosion
/// close to the bridge makes him flinch (a jump with his hands to his head, leaning away from it)
/// before anything else; after a reaction he goes back to his idle. What he does only shows; no
/// rule reads it.
class Zibb : public Actor, public Speaker {
 public:
  explicit Zibb(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< in layerTop; its origin is where Zibb's feet stand
  Sprite* torso = nullptr;  ///< standing at rest
  Sprite* body = nullptr;   ///< instead of the torso while he acts: cheering, pointing or hunched
  Sprite* head = nullptr;   ///< with his cap on
  Sprite* bareHead = nullptr;  ///< instead of the head while he cheers: bare-headed, grinning
  Sprite* cap = nullptr;    ///< the cap flying off his head in the cheer
  Sprite* sweat = nullptr;  ///< the drop on his brow in the wince
  Sprite* hands = nullptr;  ///< his hands on his head, over it, in the wince and the flinch
  int frame = 1;
  ZibbPose pose = ZibbPose::Idle;
  int hitsSeen = 0;     ///< the round's hits he has cheered already
  bool winced = false;  ///< he has winced at this round
  int blastsSeen = 0;   ///< the explosions he has seen, flinched at or not
  int ticks = 0;        ///< frames into the reaction on show
  double away = 1;      ///< which way he leans in a flinch: 1 to the right, -1 to the left
  int aside = 0;        ///< frames into his step aside from the drop button, 0 to ZibbStepFrames
  double facing = 1;    ///< 1 facing left as drawn, -1 turned round to point right
  double duck = 1;      ///< his height's share while he ducks under the drop button
  /// In a story dialog: the face he pulls (a frame of _ZibbFaces over his head).
  Sprite* face = nullptr;

  /// Whether he stands aside pointing at the drop button.
  bool Pointing() const;

  void Tick() override;

 private:
  void React();
  void Flinch();
  void Start(ZibbPose p);
  void StepAside();
  void ShowParts(int bodyFrame, bool bare);
  void PlaceOnHead(Sprite& s, double ox, double oy, double tilt);
};

/// Makes Zibb at keyframe 1 and registers him as the screens' `zibb`. Needs the bridge.
Zibb* NewZibb(Game& g);
/// "idle", "cheer" or "wince".
const char* ZibbPoseName(ZibbPose p);
