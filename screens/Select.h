#pragma once
#include <array>
#include <memory>
#include <string>

#include "frame/Actor.h"

struct Game;
class Button;
class Group;
class Sprite;
class UICharText;

/// The area select at the heart of the main menu: one area at a time with its thumbnail, its
/// title, its six objects (open, or padlocked until unlocked) and a start button when the area is
/// open; two arrows step through the areas. Made once with the first menu; drawn above every layer.
class Select : public Actor {
 public:
  explicit Select(Game& game);
  ~Select() override;

  Game& g;
  Group* group = nullptr;        ///< thumbnail, icons, title, locked caption, padlock, start button
  Group* staticGroup = nullptr;  ///< the arrows
  Sprite* select = nullptr;      ///< the thumbnail
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  struct Icon {
    Group* group = nullptr;
    Sprite* base = nullptr;
    Sprite* pic = nullptr;
    bool open = false;
  };
  std::array<Icon, 6> icons;
  Sprite* ribbon = nullptr;  ///< under the name, across the thumbnail's lower edge
  Sprite* name = nullptr;
  Sprite* locked = nullptr;     ///< the LOCKED stamp over a closed area's thumbnail
  Sprite* levelLock = nullptr;
  /// Where the start button stands, a closed area says what opens it ("Reach LV n") on a sign.
  Group* opensAt = nullptr;
  Sprite* opensAtSign = nullptr;
  Sprite* opensAtLock = nullptr;  ///< a padlock at the sign's left end
  std::unique_ptr<UICharText> opensAtText;
  Button* startButton = nullptr;
  int currLevel = 1;
  double animSpasm = 0;

  /// Shows area a (1 to 5) with the unlocks as they stand.
  void Show(int a);
  /// Shows the current area again.
  void Update() { Show(currLevel); }
  /// The thumbnail's wobble, also while hidden.
  void Tick() override;
};

/// The character level that opens area a (1 to 5), from the table of what each level-up unlocks;
/// 1 for the first area.
int LevelOpeningArea(int a);
/// What a closed area's sign says: "Reach LV n".
std::string OpensAtText(int a);

/// Makes the area select showing area 1 and registers it as the screens' `levelSelect`.
Select* NewLevelSelect(Game& g);
/// Shows the menu's area select and the free gift, refreshes the progress meter and the area.
void ShowLevelSelect(Game& g);
/// Hides both groups of the area select (an area starts).
void HideLevelSelect(Game& g);
void LevelSelectClickLeft(Game& g);
void LevelSelectClickRight(Game& g);
/// The start button: the area shown starts.
void ClickStartLevelButton(Select& s);
