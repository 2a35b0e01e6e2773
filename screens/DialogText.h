#pragma once
#include <array>
#include <string>
#include <vector>

struct Game;

/// The boss's faces in the story dialogs: frames of _BossFaces.
enum BossFace { BossCalm = 1, BossGlee, BossGrumpy, BossSly };
/// Zibb's faces in the story dialogs: frames of _ZibbFaces.
enum ZibbFace { ZibbGrin = 1, ZibbWorried, ZibbSurprised, ZibbUneasy };
/// The faces' names, as the state dump gives them.
const char* BossFaceName(int face);
const char* ZibbFaceName(int face);

/// One line of a story dialog: who speaks (1 the boss, 2 Zibb) and what, at most three text lines
/// broken by line feeds, and the face each of the two pulls while it shows.
struct DialogLine {
  int speaker = 1;
  std::string text;
  int bossFace = BossCalm;
  int zibbFace = ZibbGrin;
};
using DialogScript = std::vector<DialogLine>;

constexpr int NumDialogs = 13;

/// The thirteen story dialogs, DText1 to DText13, in order: DialogText[n − 1] is dialog n.
extern const std::array<DialogScript, NumDialogs> DialogText;

/// The character level from which each dialog is due (dialog 2 also as soon as any experience has
/// been earned).
extern const std::array<int, NumDialogs> DialogMinLevel;

/// Whether dialog `currDialog` of the save record is due now: its level is reached (for dialog 2,
/// or any experience earned). None is due after the thirteenth.
bool DialogDue(const Game& g);
