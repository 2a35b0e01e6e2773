#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "main/AutoplayDice.h"
#include "main/Finger.h"
#include "main/SceneView.h"
#include "platform/TouchScript.h"

class Display;

/// A player of the program's own. It plays the game the way a person does, from the splash to the
/// last level: it looks at the screen (the shown pictures and texts of the display, SceneView) and
/// answers with one finger's taps and drags, which enter the game where live touches do, so a
/// recording of its session replays like any other. It never calls the game: it knows the game
/// only as a player knows it, from what the screens show and from what playing taught it (every
/// object falls the same time, a tray box fades in about half a second, the level is read off the
/// area select: the highest open area and how many of its objects are open).
///
/// What it does, screen by screen: taps the splash; reads each story line and taps its bubble;
/// in the shop learns the prices by choosing the tiles, then buys the dearest objects its coins
/// allow while still filling every box; watches the traffic a moment, drags each object from the
/// tray onto the point a car will reach when the objects land, and touches the drop button when
/// its plan says; glances at the bill and confirms it; closes unlock dialogs; goes back to the
/// menu when a higher area has opened, when the free gift it saw counting down is due, or when
/// it cannot pay for a round, takes the gift there and starts the highest open area.
///
/// Its own choices (reaction times, where on a button it taps, which car it aims at) come from
/// its own random source seeded from the game's seed, never from the game's.
class Autoplay {
 public:
  /// `untilLevel` > 0: the player is finished once the character has reached that level and it
  /// has come to a shop of the highest open area (so the story of that level has been read).
  /// `plain`: the first player of the program, kept for comparison: it buys the dearest objects
  /// its coins allow and spreads them over the cars it sees.
  Autoplay(const Display& display, uint64_t seed, int untilLevel, bool plain = false);

  /// The main loop's input source: looks when it is time to and appends this frame's touches.
  void Poll(int64_t frame, std::vector<FingerTouch>& touches);

  /// True once the player is done: the level it was told to reach, or stuck.
  bool Finished() const { return finished_; }
  /// True when no bill, story or gift came for a long time, whatever the player did (waiting for
  /// the gift aside); StuckOn says what the screen showed.
  bool Stuck() const { return stuck_; }
  const std::string& StuckOn() const { return stuckOn_; }

  /// The character level as the player knows it (0 before it has seen the area select).
  int Level() const { return level_; }
  /// The area being played (0 on the menu and before).
  int Area() const { return area_; }
  /// Results screens confirmed, story dialogs read to their end, free gifts taken.
  int RoundsConfirmed() const { return rounds_; }
  int DialogsRead() const { return dialogsRead_; }
  int GiftsTaken() const { return gifts_; }

 private:
  struct CarSight {
    int model = 0;                        // which car picture it shows
    double x = 0, y = 0, vx = 0, vy = 0;  // content units, per frame
    double w = 0, h = 0;                  // the screen box it covers
  };
  struct Sighting {
    int64_t frame = 0;
    std::vector<CarSight> cars;
  };

  void Decide();
  bool OnSplash();
  bool OnUnlockDialog();
  bool OnResults();
  bool OnStory();
  bool OnShop();
  bool OnTray();
  bool OnMenu();

  /// A tap on a thing (somewhere in the middle of it) after a reaction; the next look follows it.
  void TapOn(const SceneView::Thing& t, int delayMin, int delayMax);
  void TapAt(double x, double y, int delay);
  void LookAgainIn(int frames) { nextLook_ = now_ + frames; }
  void Progress() { lastProgress_ = now_; }
  int Reaction();
  int CoinsShown() const;
  void ReadCountdown();
  void PlanDrags(const std::vector<const SceneView::Thing*>& waiting, const std::vector<CarSight>& cars);
  /// The skilled player's drags: each object aimed by AimPlan (kinds in tray order).
  void PlanAimedDrags(const std::vector<const SceneView::Thing*>& waiting, const std::vector<int>& kinds,
                      const std::vector<CarSight>& cars);
  /// When the objects will fall if the drags go to plan, and when each drag starts.
  void Schedule(const std::vector<const SceneView::Thing*>& waiting, const std::vector<std::pair<double, double>>& targets,
                double speed, std::vector<int64_t>& starts, int64_t& drop) const;
  Rect AimField() const;
  /// The skilled player's shop: buys the set it has chosen for this visit.
  bool BuyByTable(const std::vector<std::pair<const SceneView::Thing*, int>>& tiles, const SceneView::Thing* chosen,
                  int open, int ticked, int coins, const SceneView::Thing* back);
  /// The area whose round pays the most experience among those the coins allow, 0 if none.
  int BestArea(int coins) const;
  /// The kinds open in an area at the level the player knows.
  std::vector<int> OpenKinds(int area) const;
  bool TimeTheDrop(const SceneView::Thing& drop, const std::vector<CarSight>& cars);
  /// How many placed objects would land on a car `ahead` frames from now.
  int HitsAt(const std::vector<CarSight>& cars, double ahead) const;
  std::vector<CarSight> CarsNow() const;
  /// The cars seen now, with how they moved over the last few looks (those seen long enough).
  std::vector<CarSight> WatchTraffic();
  std::string Summary() const;

  const Display& display_;
  int untilLevel_;
  bool plain_;
  AutoplayDice dice_;
  Finger finger_;
  SceneView view_;
  int64_t now_ = 0;
  int64_t nextLook_ = 0;
  int64_t lastProgress_ = 0;
  bool finished_ = false, stuck_ = false;
  std::string stuckOn_;

  // What the player knows.
  int level_ = 0;
  int area_ = 0;
  int highest_ = 1;           ///< the highest open area it knows of
  int lockedFrom_ = 6;        ///< on this visit to the menu: the lowest area seen locked
  bool onMenu_ = false;
  bool surveyed_ = false;     ///< on this visit to the menu: the highest open area was found
  bool waitingForGift_ = false;  ///< no area it can pay a round for: waits on the menu
  std::map<int, int> roundCost_;  ///< area -> the least a round there costs, as seen in its shop
  int64_t giftDue_ = -1;      ///< the frame the gift it last saw counting down falls due
  bool unlockSeen_ = false;   ///< an unlock dialog was on screen at the last look
  bool storySeen_ = false;    ///< a story dialog was on screen at the last look
  bool billSeen_ = false;     ///< a results screen was on screen at the last look
  std::map<std::string, int> prices_;  ///< shop picture set -> price read off the shop
  std::deque<Sighting> sightings_;     ///< the traffic at the last few looks
  std::vector<std::pair<double, double>> placed_;  ///< where the objects were put
  std::vector<bool> onCar_;                        ///< which of them must land on a car
  std::vector<int> shopping_;  ///< the skilled player's set for the shop on screen (item ids)
  int64_t timingSince_ = -1;           ///< since when the drop button has been watched
  int rounds_ = 0, dialogsRead_ = 0, gifts_ = 0;
};
