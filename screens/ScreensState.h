#pragma once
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
};

/// The screens' state of a game, made with the first use.
inline ScreensState& Screens(Game& g) { return g.states.Get<ScreensState>(); }
/// The screens' state of a game, or null while the screens have kept nothing.
inline const ScreensState* ScreensKept(const Game& g) { return g.states.Find<ScreensState>(); }
