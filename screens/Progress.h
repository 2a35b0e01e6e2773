#pragma once
#include <memory>

#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;
class UICharText;

/// The progress meter at the bottom right (on the menu of a wide phone beside the area's thumbnail,
/// clear of the menu's road): a bar, seen through a fixed window, that fills with the
/// share of the current level's experience earned, a highlight running along the fill, a badge
/// with the character level ("LV" and its number) at its left end and what the next level unlocks
/// at its right end. It pulses and shows a rising "+XP" when experience is paid, hides for good at
/// the last level and carries the level-up check of the results screen.
/// Made once when play starts; held in the screens' `progress`.
class Progress : public Actor {
 public:
  explicit Progress(Game& game);
  ~Progress() override;

  Game& g;
  /// In the interface layer, at the meter's centre, at scale 0.75 between pulses.
  Group* group = nullptr;
  Sprite* base = nullptr;
  /// The fill; clipped to the mask window, which stays on the meter's centre as the bar slides.
  Sprite* bar = nullptr;
  /// What the next level unlocks, above the meter's left end: the item's picture on a round base,
  /// or the area's thumbnail; rebuilt whenever the level changes, and empty at the last level.
  Group* nextUnlockPic = nullptr;
  Sprite* nextUnlockIcon = nullptr;  ///< the item's picture or the area's thumbnail
  int nextUnlockId = 0;              ///< the unlock it shows (0: none)
  /// The level badge: its picture and the level's number, at their own size.
  Group* badge = nullptr;
  std::unique_ptr<UICharText> levelText;
  int level = 0;  ///< the level on the badge
  /// The highlight running along the fill, and the seconds it has run.
  Sprite* glint = nullptr;
  double glintAge = 0;
  /// "+XP", rising from the end of the fill for a moment after each payment of experience.
  std::unique_ptr<UICharText> xpTick;
  double xpTickAge = 1e9;  ///< seconds since the last payment
  double shownFraction = 0;  ///< the share the bar shows

  /// Where the meter stands in play and on the menu.
  double playX = 0, playY = 0, menuX = 0, menuY = 0;
  /// Whether the meter stands over the repair bill's clipboard.
  bool overBill = false;

  /// Whether "+XP" is up.
  bool XpTickShown() const;

  /// Slides the bar to a share (held within 0 and 1): from its travel left of the centre when
  /// empty to as far right when full.
  void Set(double fraction);
  /// Shows experience over the level's requirement (a full bar beyond it) and the next unlock, or
  /// hides the meter at the last level.
  void Update();
  /// Draws the picture of what the current level's level-up unlocks.
  void ShowNextUnlock();
  /// Grows the meter a little (it shrinks back over two frames; pulses do not add up) and starts
  /// the "+XP" over.
  void Pulse();
  /// Raises the meter over the repair bill while the bill is up (and no unlock dialog is).
  void RiseOverTheBill();
  /// Lets a pulse shrink back, runs the highlight and the "+XP".
  void Tick() override;
  /// The level-up check of the results screen: when the economy raises the level (TakeLevelUp),
  /// the unlock dialog announces what the level left behind unlocks and the meter shows the new
  /// level.
  void CheckLevelUp();
};

/// Builds the meter, visible, into the interface layer and registers it as the screens' `progress`.
Progress* NewProgress(Game& g);
