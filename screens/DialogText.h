#pragma once
#include <array>
#include <string>
#include <vector>

struct Game;

/// One line of a story dialog: who speaks (1 the boss, 2 Zibb) and what, at most three text lines
/// broken by line feeds.
struct DialogLine {
  int speaker = 1;
  std::string text;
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
