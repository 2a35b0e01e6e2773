#pragma once
#include <memory>

#include "frame/Actor.h"

struct Game;
class Sprite;
class UICharText;

/// The small notice "Progress is not being saved" (on two lines, on a dark plate) at the bottom right of every
/// screen, above the progress meter (on the splash at the top, clear of the picture of Zibb), over everything else, for as long as saves fail (the last one could not be written) or
/// are held back (a save file that could be neither read nor kept aside). Hidden while saves succeed. Made once when the game
/// is set up, after the record has been loaded.
class SaveNotice : public Actor {
 public:
  explicit SaveNotice(Game& game);
  ~SaveNotice() override;

  Game& g;
  std::unique_ptr<UICharText> text;
  Sprite* plate = nullptr;  ///< the dark plate under the lines, in the text's group
  /// Where the notice stands in play and on the menus (bottom right), and on the splash, where the
  /// picture of Zibb fills the bottom right: at the top, between the hands.
  double playX = 0, playY = 0, splashX = 0, splashY = 0;

  /// Whether the notice is up.
  bool Shown() const;
  /// Shows or hides the notice as the saves stand, and keeps it above whatever was made since.
  void Tick() override;
};

/// The line of the notice.
inline constexpr const char* SaveNoticeText = "Progress is not*being saved";

/// Builds the notice, shown at once when the saves already fail.
SaveNotice* NewSaveNotice(Game& g);
