#pragma once
#include <memory>
#include <vector>

#include "frame/Actor.h"
#include "frame/ActorHandle.h"

struct Game;
struct ShopItem;
class Button;
class DisplayObject;
class Group;
class Peff;
class Sprite;
class UICharText;

/// The dialog that announces what a level-up unlocks: an item (its tile with its picture large and
/// bobbing, its name and description) or an area (its thumbnail and title), on a turning sunburst
/// with a burst of rainbow stars, the heading bouncing in, and an OK button. It stops nothing: the results stay beneath it, and it has no part in resets
/// or the return to the menu, so it stays until its OK is pressed.
class UnlockDialog : public Actor {
 public:
  explicit UnlockDialog(Game& game);
  ~UnlockDialog() override;

  Game& g;
  /// Centred on the visible screen, in the interface layer.
  Group* group = nullptr;
  DisplayObject* clipboard = nullptr;
  Sprite* logo = nullptr;
  // An area's pictures.
  Sprite* level = nullptr;
  Sprite* levelText = nullptr;
  // An item's pictures and texts.
  Sprite* bot = nullptr;
  const ShopItem* propType = nullptr;
  Sprite* prop = nullptr;
  std::unique_ptr<UICharText> name, desc;
  /// Above every layer, at the clipboard's lower right.
  Button* okbutton = nullptr;
  /// The turning sunburst behind the item's tile or the area's thumbnail.
  Sprite* sunburst = nullptr;
  double propY = 0;       ///< the item picture's height at rest
  double logoScale = 1;   ///< the heading's scale once it has bounced in
  int age = 0;            ///< frames since the dialog opened
  /// The ring of stars around the unlock: its middle and half sizes.
  std::vector<Sprite*> ring;
  double ringX = 0, ringY = 0, ringW = 0, ringH = 0;
  /// The burst of stars, on the clipboard behind everything else of the dialog.
  ActorHandle<Peff> burst;

  /// Bobs an item's picture, turns the sunburst and bounces the heading in.
  void Tick() override;
  /// Removes the pictures and retires the OK button.
  void Kill() override;
};

/// Opens the dialog for an unlock identifier: an item (prop_rock to prop_tennisBalls) or an area
/// (level_1 to level_5). Plays the chime.
UnlockDialog* NewUnlockDialog(Game& g, int id);
/// The OK button's callback: retires the dialog.
void UnlockClick(Game& g, UnlockDialog* dialog);
