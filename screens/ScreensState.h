#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/ActorHandle.h"
#include "frame/FolderState.h"
#include "frame/Game.h"

class Boss;
class Bridge;
class CoinAmount;
class GoBackToLevelSelect;
class MainMenu;
class NextDeposit;
class PauseNotice;
class Progress;
class SaveNotice;
class Select;
class Shop;
class Splash;
class Tutorial;
class Zibb;

/// The screens that can be on show, lowest first. Several can be open at once (the results over
/// a round, a story dialog over the menu); the highest open one is the one on show.
enum class ShownScreen : uint8_t { none, play, menu, shop, dialog, results, splash };
inline constexpr size_t NumShownScreens = 7;

/// What the screens keep of the game: the single instances of the screens and characters, each
/// absent until made and gone from the frame that finalizes it. This is the one list of them.
struct ScreensState {
  static constexpr StateSlot slot = StateSlot::screens;
  ActorHandle<Splash> splash;
  ActorHandle<MainMenu> mm;
  ActorHandle<Select> levelSelect;
  ActorHandle<NextDeposit> nextDeposit;
  ActorHandle<Shop> shop;
  ActorHandle<GoBackToLevelSelect> goBackToLevelSelect;
  ActorHandle<Tutorial> tutorial;
  ActorHandle<CoinAmount> coinAmount;
  ActorHandle<Progress> progress;
  ActorHandle<Bridge> bridge;
  ActorHandle<Zibb> zibb;
  ActorHandle<Boss> boss;
  ActorHandle<SaveNotice> saveNotice;
  ActorHandle<PauseNotice> pauseNotice;  ///< while the program is in the background
  int64_t coinsInFlight = 0;  ///< coins paid but still flying to the counter, which holds them back
  /// How many of each screen are open: each screen opens itself as it is made and closes itself
  /// as it goes (a shop shrinking away while the next round's shop opens counts twice).
  std::array<int, NumShownScreens> open{};

  void Open(ShownScreen s) { ++open[static_cast<size_t>(s)]; }
  void Close(ShownScreen s) {
    int& n = open[static_cast<size_t>(s)];
    if (n > 0) --n;
  }
  /// The menu's area select is one screen, shown and hidden rather than made and retired.
  void SetOpen(ShownScreen s, bool isOpen) { open[static_cast<size_t>(s)] = isOpen ? 1 : 0; }
  /// The screen on show: the highest open one, or the round once an area is loaded, or none.
  ShownScreen OnShow(const Game& g) const {
    for (size_t i = NumShownScreens; i-- > static_cast<size_t>(ShownScreen::menu);) {
      if (open[i] > 0) return static_cast<ShownScreen>(i);
    }
    return g.CurrentLevel > 0 ? ShownScreen::play : ShownScreen::none;
  }
};

/// The screens' state of a game, made with the first use.
inline ScreensState& Screens(Game& g) { return g.states.Get<ScreensState>(); }
/// The screens' state of a game, or null while the screens have kept nothing.
inline const ScreensState* ScreensKept(const Game& g) { return g.states.Find<ScreensState>(); }
