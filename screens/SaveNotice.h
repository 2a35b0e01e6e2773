#pragma once
#include <memory>

#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;
class UICharText;

/// The notice that progress is not being saved, for as long as saves fail (the last one could not
/// be written) or are held back (a save file that could be neither read nor kept aside): a round
/// badge with a crossed-out save disk, and beside it, for the first seconds, the line "Progress is
/// not being saved" on a wooden plate, which then folds away into the badge; the badge stays until
/// a save is written again. Over everything else, below the top right corner's button; on the
/// splash at the top, between the hands, clear of the picture of Zibb; on the menu between the
/// area's item icons and its left arrow. The line shows only where it has room (the splash, play
/// and the story): on the menu, the shop and the bill it waits, the badge alone telling. Hidden
/// while saves succeed; a new run of failures shows the line again. Made once when the game is set
/// up, after the record has been loaded.
class SaveNotice : public Actor {
 public:
  explicit SaveNotice(Game& game);
  ~SaveNotice() override;

  Game& g;
  /// The whole notice, on top of the stage, at the badge's middle.
  Group* group = nullptr;
  /// The line and its plate, left of the badge and reaching under it; folds into the badge.
  Group* line = nullptr;
  std::unique_ptr<UICharText> text;
  Sprite* plate = nullptr;  ///< the wooden plate under the lines
  Sprite* badge = nullptr;  ///< the crossed-out save disk
  /// Seconds the notice has been up (from the first frame of a run of failures), not counting
  /// those where its line waits for room.
  double age = 0;
  /// Where the badge stands in play, on the menu and on the splash.
  double playX = 0, playY = 0, menuX = 0, menuY = 0, splashX = 0, splashY = 0;

  /// Whether the notice (at least its badge) is up.
  bool Shown() const;
  /// Whether its line is on show, whole or folding away.
  bool LineShown() const;
  /// Shows or hides the notice as the saves stand, folds its line away once it has been read, and
  /// keeps it above whatever was made since.
  void Tick() override;
};

/// The line of the notice.
inline constexpr const char* SaveNoticeText = "Progress is not*being saved";

/// Builds the notice, shown at once when the saves already fail.
SaveNotice* NewSaveNotice(Game& g);
