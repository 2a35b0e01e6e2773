#include "main/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "frame/Constants.h"
#include "main/AimPlan.h"
#include "main/ReturnTable.h"
#include "platform/Display.h"
#include "platform/FrameRate.h"

namespace {
// A person's timing, in frames of the game's fixed rate.
constexpr int ReactionMin = 6, ReactionMax = 14;  ///< from seeing to touching
constexpr int GlanceMin = 3, GlanceMax = 6;       ///< between looks while nothing is to be done
constexpr int SplashPauseMin = 20, SplashPauseMax = 45;
constexpr int ReadBase = 12;                      ///< reading a line: this, plus per glyph below
constexpr double ReadPerGlyph = 1.0;
constexpr int BillGlanceMin = 20, BillGlanceMax = 45;  ///< a look at the repair bill before OK
constexpr int UnlockReadMin = 30, UnlockReadMax = 60;
constexpr int WatchFrames = 4;        ///< a car's way is judged over at least this many frames
constexpr int WatchFreshFrames = 10;  ///< and at most this many
/// The drop: the touch lands this many frames after the player decides; it waits for a moment
/// that puts every object on a car, settles for half of them after a while at the best moment it
/// sees, for one after longer, and drops anyway in the end.
constexpr int TouchLead = 2;
constexpr int PatienceFrames = 2 * FramesPerSecond;
constexpr int GiveUpFrames = 8 * FramesPerSecond;
/// An object falls onto a car when it lands within this share of the car's size around its middle.
constexpr double HitShare = 0.8;
constexpr int DragGapMin = 3, DragGapMax = 8;
/// A finger's drag speed at its fastest, in content widths per second.
constexpr double DragSpeedMin = 1.1, DragSpeedMax = 1.6;
/// The skilled player's hand is quicker, and it lifts its finger between drags only briefly.
constexpr double SkilledSpeedMin = 1.7, SkilledSpeedMax = 1.9;
constexpr int SkilledGap = DragGapMin;
/// What playing teaches: the objects fall this many frames after the drop; a tray box fades out
/// in about this many frames once its object has left it.
constexpr int FallFrames = 24;  // they land in the 25th frame counting the drop's own
constexpr int TrayFadeFrames = 17;
/// Nothing moved the game on for this long (20 minutes of play): the player gives up and says so.
constexpr int64_t StuckFrames = 20LL * 60 * FramesPerSecond;
/// Waiting for the gift, the player looks at the countdown this often.
constexpr int GiftWaitLook = FramesPerSecond;
/// A tap lands within this share of a thing's size around its middle.
constexpr double TapSpread = 0.2;
/// Where objects are aimed: within these shares of the content area, and this share above the
/// bridge's top (cars under the bridge cannot be seen).
constexpr double AimMarginX = 0.05, AimTop = 0.1, AimBottom = 0.8, AimAboveBridge = 0.03;
/// A higher area is played again once the coins pay for this many of its rounds.
constexpr int RicherShare = 2;
/// The skilled player plays a round that costs more than it pays only while its coins hold this
/// much beyond the round's cost.
constexpr double LossReserve = 1000;
/// A car too far ahead by the drop has an object put this share of the way to where it leaves.
constexpr double LaneShare = 0.6;
/// Objects on one car stand this share of the content width apart along its way.
constexpr double StackSpacing = 0.015;
/// No car covers more than this share of the content width in a frame.
constexpr double CarStepShare = 0.025;
/// The finger the player uses (the mouse is finger 0).
constexpr int PlayerFinger = 1;
constexpr int OpenIconsOfArea = OpenItemsPerArea;
/// Frames of _Solids and _Text the player recognises.
constexpr int CarFrameFirst = 1, CarFrameLast = 6;
constexpr int TrayBoxFrame = 8, ResultsTitleFrame = 12, ShopTitleFrame = 16, CheckEmpty = 29, CheckTicked = 30,
              TileHighlight = 31, CoinSignFrame = 34;
constexpr int ItemUnlockedHeading = 1, AreaUnlockedHeading = 5;
constexpr int LockedCaption = 6;

bool Inside(const Rect& r, double x, double y) { return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h; }

/// The seconds a countdown such as "FREE ; in 1 hrs, 2 mins, 3 secs" stands for, or -1.
long long CountdownSeconds(const std::string& text) {
  if (text.find("FREE") == std::string::npos) return -1;
  long long total = 0, number = -1;
  bool any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number = (number < 0 ? 0 : number * 10) + (c - '0');
    } else if (std::isalpha(static_cast<unsigned char>(c)) && number >= 0) {
      const std::string unit = text.substr(i, 3);
      total += number * (unit == "hrs" ? 3600 : unit == "min" ? 60 : 1);
      number = -1;
      any = true;
    }
  }
  return any ? total : -1;
}
}  // namespace

Autoplay::Autoplay(const Display& display, uint64_t seed, int untilLevel, bool plain)
    : display_(display), untilLevel_(untilLevel), plain_(plain), dice_(seed), finger_(PlayerFinger) {}

int Autoplay::Reaction() { return dice_.Whole(ReactionMin, ReactionMax); }

void Autoplay::Poll(int64_t frame, std::vector<FingerTouch>& touches) {
  now_ = frame;
  finger_.Emit(frame, touches);
  if (finished_ || finger_.Busy(frame) || frame < nextLook_) return;
  view_.Look(display_);
  nextLook_ = now_ + dice_.Whole(GlanceMin, GlanceMax);
  Decide();
  // The game moves on with every bill, story and gift; waiting for the gift is no standstill.
  if (waitingForGift_) Progress();
  if (!finished_ && now_ - lastProgress_ > StuckFrames) {
    finished_ = stuck_ = true;
    stuckOn_ = Summary();
  }
}

void Autoplay::Decide() {
  // The screens in the order a person deals with them: what lies on top first.
  const bool unlock = OnUnlockDialog();
  unlockSeen_ = unlock;
  if (unlock) return;
  if (OnSplash()) return;
  // A bill counts once it has gone: the round is over.
  const bool bill = OnResults();
  if (billSeen_ && !bill) {
    ++rounds_;
    Progress();
  }
  billSeen_ = bill;
  if (bill) return;
  const bool story = OnStory();
  if (storySeen_ && !story) {
    ++dialogsRead_;
    Progress();
  }
  storySeen_ = story;
  if (story) return;
  if (OnShop() || OnTray() || OnMenu()) return;
  onMenu_ = false;
}

void Autoplay::TapAt(double x, double y, int delay) {
  const int64_t release = finger_.Tap(now_ + delay, x, y, dice_);
  nextLook_ = release + Reaction();
}

void Autoplay::TapOn(const SceneView::Thing& t, int delayMin, int delayMax) {
  const double x = t.CentreX() + dice_.Between(-TapSpread, TapSpread) * t.box.w;
  const double y = t.CentreY() + dice_.Between(-TapSpread, TapSpread) * t.box.h;
  TapAt(x, y, dice_.Whole(delayMin, delayMax));
}

bool Autoplay::OnSplash() {
  if (!view_.Sees("Hand1") && !view_.Sees("Hand2") && !view_.Picture("splash")) return false;
  const double w = view_.ContentW(), h = view_.ContentH();
  // One draw after another, in this order: the order in which a call's arguments are worked out
  // is the compiler's choice, and the browser's compiler chooses otherwise than the desktop's.
  const int pause = dice_.Whole(SplashPauseMin, SplashPauseMax);
  const double y = h * dice_.Between(0.4, 0.7);
  const double x = w * dice_.Between(0.35, 0.65);
  TapAt(x, y, pause);
  return true;
}

bool Autoplay::OnUnlockDialog() {
  const SceneView::Thing* heading = view_.Top("_Text", ItemUnlockedHeading);
  const SceneView::Thing* areaHeading = view_.Top("_Text", AreaUnlockedHeading);
  if (!heading && !areaHeading) return false;
  const SceneView::Thing* ok = view_.Top("_OkayButton");
  if (!unlockSeen_) {
    // A new level: the dialog says what it opened.
    if (level_ > 0) ++level_;
    if (areaHeading) {
      // The area's title stands on the dialog (the area select's is hidden while an area plays).
      for (const SceneView::Thing* title : view_.All("_LevelText")) {
        if (title->frame <= NumAreas) highest_ = std::max(highest_, title->frame);
      }
    }
  }
  if (ok) TapOn(*ok, UnlockReadMin, UnlockReadMax);
  return true;
}

bool Autoplay::OnResults() {
  if (!view_.Sees("_Solids", ResultsTitleFrame)) return false;
  const SceneView::Thing* ok = view_.Top("_OkayButton");
  if (!ok) return true;  // the rows are still paying out
  TapOn(*ok, BillGlanceMin, BillGlanceMax);
  return true;
}

bool Autoplay::OnStory() {
  const SceneView::Thing* bubble = view_.Top("SpeechBubble2");
  if (!bubble) bubble = view_.Top("SpeechBubble1");
  if (!bubble) return false;
  int glyphs = 0;
  for (const SceneView::Text& t : view_.Texts()) {
    if (t.font == "_TahomaBold14Dark") glyphs += t.glyphs;
  }
  const int read = ReadBase + static_cast<int>(glyphs * ReadPerGlyph);
  TapOn(*bubble, read, read + ReactionMax);
  return true;
}

int Autoplay::CoinsShown() const {
  // The counter's digits stand just right of the coin sign at the top left.
  const SceneView::Thing* sign = view_.Top("_Solids", CoinSignFrame);
  long long best = -1;
  double nearest = 1e18;
  for (const SceneView::Text& t : view_.Texts()) {
    const long long n = t.Number();
    if (n < 0 || t.font != "_TahomaBold14") continue;
    const double d = sign ? std::hypot(t.box.x - sign->CentreX(), t.box.y - sign->CentreY()) : t.box.x + t.box.y;
    if (d < nearest) {
      nearest = d;
      best = n;
    }
  }
  return static_cast<int>(best);
}

bool Autoplay::OnShop() {
  if (!view_.Sees("_Solids", ShopTitleFrame)) return false;
  area_ = std::max(area_, 1);
  const int open = static_cast<int>(view_.All("_Solids", CheckEmpty).size());
  const int ticked = static_cast<int>(view_.All("_Solids", CheckTicked).size());
  if (open == 0) return true;  // the shop is closing
  const SceneView::Thing* back = view_.Top("GoBack");

  const int coins = CoinsShown();
  if (ticked == 0) {
    // Before buying anything: is this where the player means to be? A higher area once it has
    // opened (if the coins it saw a round there cost are there twice over); the free gift once
    // the countdown it read has run out.
    if (untilLevel_ > 0 && level_ >= untilLevel_ && area_ >= highest_) {
      finished_ = true;
      return true;
    }
    const bool giftDue = giftDue_ >= 0 && now_ >= giftDue_;
    const auto cost = roundCost_.find(highest_);
    bool elsewhere = highest_ > area_ && (cost == roundCost_.end() || coins >= RicherShare * cost->second);
    if (!plain_) {
      const int best = BestArea(coins);
      elsewhere = best != 0 && best != area_;
    }
    if (back && (elsewhere || giftDue)) {
      TapOn(*back, ReactionMin, ReactionMax);
      return true;
    }
  }

  // The tiles: the object pictures on the clipboard (padlocks are locked tiles).
  std::vector<std::pair<const SceneView::Thing*, int>> tiles = view_.Numbered("Prop");
  const SceneView::Thing* highlight = view_.Top("_Solids", TileHighlight);
  const SceneView::Thing* chosen = nullptr;
  if (highlight) {
    double nearest = 1e18;
    for (const auto& [t, n] : tiles) {
      const double d = std::hypot(t->CentreX() - highlight->CentreX(), t->CentreY() - highlight->CentreY());
      if (d < nearest) {
        nearest = d;
        chosen = t;
      }
    }
    // The chosen tile's price, in the large font, digits only.
    for (const SceneView::Text& t : view_.Texts()) {
      if ((t.font == "_TahomaBold18Blue" || t.font == "_TahomaBold18Red") && t.Number() > 0 && chosen)
        prices_[*chosen->name] = static_cast<int>(t.Number());
    }
  }
  for (const auto& [t, n] : tiles) {
    if (!prices_.count(*t->name)) {
      TapOn(*t, ReactionMin, ReactionMax);  // a look at what it costs
      return true;
    }
  }
  if (tiles.empty()) return true;
  if (!plain_) return BuyByTable(tiles, chosen, open, ticked, coins, back);

  // The dearest object the coins allow while every box can still be filled with the cheapest.
  int cheapest = 1 << 30;
  for (const auto& [t, n] : tiles) cheapest = std::min(cheapest, prices_[*t->name]);
  roundCost_[area_] = cheapest * (open + ticked);
  const SceneView::Thing* best = nullptr;
  int bestPrice = -1;
  for (const auto& [t, n] : tiles) {
    const int p = prices_[*t->name];
    if (coins >= 0 && p + (open - 1) * cheapest <= coins && p > bestPrice) {
      best = t;
      bestPrice = p;
    }
  }
  if (!best) {
    // Too poor for this round: back to the menu (refunding any purchase), for a cheaper area or
    // the gift.
    if (back) TapOn(*back, ReactionMin, ReactionMax);
    return true;
  }
  const SceneView::Thing* buy = view_.Top("_BuyButton");
  if (chosen && *chosen->name == *best->name && buy) {
    TapOn(*buy, ReactionMin, ReactionMax);
  } else {
    TapOn(*best, ReactionMin, ReactionMax);
  }
  return true;
}

std::vector<int> Autoplay::OpenKinds(int area) const {
  std::vector<int> kinds;
  if (area < 1 || area > NumAreas) return kinds;
  // Below the highest open area every object is open; there, the first ones and one more for
  // every level the area has seen.
  int open = ItemsPerArea;
  if (area >= highest_) open = OpenItemsPerArea + std::clamp(level_ - 1 - LevelsPerArea * (area - 1), 0, ItemsPerArea - OpenItemsPerArea);
  for (int i = 0; i < open; ++i) kinds.push_back(LevelItems[static_cast<size_t>(area - 1)][static_cast<size_t>(i)]);
  return kinds;
}

int Autoplay::BestArea(int coins) const {
  // Done with the levels: the highest area, where the run ends.
  if (untilLevel_ > 0 && level_ >= untilLevel_) return highest_;
  const auto price = [this](int kind) {
    const auto p = prices_.find("Prop" + std::to_string(kind));
    return p == prices_.end() ? -1 : p->second;
  };
  // Prices not yet read in a shop are those the table was measured at.
  const auto priceOrMeasured = [&](int kind) {
    const int p = price(kind);
    return p >= 0 ? p : ReturnTable::MeasuredPrice(kind);
  };
  int best = 0, losing = 0;
  double bestScore = -1, losingScore = -1;
  for (int a = 1; a <= highest_; ++a) {
    const RoundReturn* row = ReturnTable::Best(a, OpenKinds(a), coins, priceOrMeasured);
    double score = 0;
    if (row) {
      // The experience its best set brings; a round that costs more than it pays only while the
      // coins hold LossReserve more than it costs.
      score = row->bill * ExpMultiplierByLevel[static_cast<size_t>(a - 1)];
      if (row->bill < row->spent && coins < row->spent + LossReserve) {
        // Unless no round anywhere pays for itself yet.
        if (score > losingScore) {
          losingScore = score;
          losing = a;
        }
        continue;
      }
    } else {
      // Nothing measured for it, or nothing measured that the coins pay for: the highest such
      // area whose cheapest round the coins pay for, as far as it has seen.
      const auto cost = roundCost_.find(a);
      if (cost != roundCost_.end() && cost->second > coins) continue;
      bool measured = false;
      for (const RoundReturn& r : ReturnTable::Rows()) measured = measured || r.area == a;
      if (measured) continue;
      score = a * 1e-3;
    }
    if (score > bestScore) {
      bestScore = score;
      best = a;
    }
  }
  return best != 0 ? best : losing;
}

bool Autoplay::BuyByTable(const std::vector<std::pair<const SceneView::Thing*, int>>& tiles,
                          const SceneView::Thing* chosen, int open, int ticked, int coins,
                          const SceneView::Thing* back) {
  const int boxes = open + ticked;
  if (ticked == 0 || static_cast<int>(shopping_.size()) != boxes) {
    // The set for this shop: the measured one that pays best among the offered kinds, within the
    // coins; without one, the cheapest object in every box.
    std::vector<int> offered;
    for (const auto& [t, n] : tiles) offered.push_back(n);
    const auto price = [this](int kind) {
      const auto p = prices_.find("Prop" + std::to_string(kind));
      return p == prices_.end() ? -1 : p->second;
    };
    shopping_.clear();
    int least = 0;
    for (int k : offered) least = least == 0 ? price(k) : std::min(least, price(k));
    roundCost_[area_] = least * boxes;
    const RoundReturn* row =
        ticked == 0 ? ReturnTable::Best(area_, offered, coins, price) : nullptr;
    if (row && row->Count() == boxes) {
      for (int k : row->kinds) {
        if (k != 0) shopping_.push_back(k);
      }
    } else {
      int cheapest = 0;
      for (int k : offered) {
        if (cheapest == 0 || price(k) < price(cheapest)) cheapest = k;
      }
      if (cheapest == 0 || price(cheapest) * open > coins) {
        // Too poor for this round: back to the menu (refunding any purchase), for a cheaper area
        // or the gift.
        if (back) TapOn(*back, ReactionMin, ReactionMax);
        return true;
      }
      shopping_.assign(static_cast<size_t>(boxes), cheapest);
    }
  }
  const int next = shopping_[static_cast<size_t>(ticked)];
  const SceneView::Thing* tile = nullptr;
  for (const auto& [t, n] : tiles) {
    if (n == next) tile = t;
  }
  const SceneView::Thing* buy = view_.Top("_BuyButton");
  if (!tile) return true;
  if (chosen && chosen == tile && buy) {
    TapOn(*buy, ReactionMin, ReactionMax);
  } else {
    TapOn(*tile, ReactionMin, ReactionMax);
  }
  return true;
}

std::vector<Autoplay::CarSight> Autoplay::CarsNow() const {
  std::vector<CarSight> cars;
  for (const SceneView::Thing& t : view_.Things()) {
    if (t.picture || t.frame < CarFrameFirst || t.frame > CarFrameLast || *t.name != "_Solids") continue;
    // The skilled player counts only what the screen shows.
    if (!plain_ && (t.box.x + t.box.w < 0 || t.box.x > view_.ContentW() || t.box.y + t.box.h < 0 ||
                    t.box.y > view_.ContentH()))
      continue;
    cars.push_back(CarSight{t.frame, t.x, t.y, 0, 0, t.box.w, t.box.h});
  }
  return cars;
}

std::vector<Autoplay::CarSight> Autoplay::WatchTraffic() {
  std::vector<CarSight> cars = CarsNow();
  // How each car moves: its way since the oldest sighting of the last few looks. A car is known
  // again by its picture and by being the nearest such car within a car's reach in that time.
  const Sighting* then = nullptr;
  for (const Sighting& s : sightings_) {
    if (now_ - s.frame >= WatchFrames && now_ - s.frame <= WatchFreshFrames) {
      then = &s;
      break;
    }
  }
  std::vector<CarSight> moving;
  if (then) {
    const double frames = static_cast<double>(now_ - then->frame);
    const double reach = view_.ContentW() * CarStepShare * frames;
    for (const CarSight& c : cars) {
      const CarSight* was = nullptr;
      double nearest = reach;
      for (const CarSight& w : then->cars) {
        const double d = std::hypot(c.x - w.x, c.y - w.y);
        if (w.model == c.model && d < nearest) {
          nearest = d;
          was = &w;
        }
      }
      if (!was) continue;
      CarSight m = c;
      m.vx = (c.x - was->x) / frames;
      m.vy = (c.y - was->y) / frames;
      moving.push_back(m);
    }
  }
  sightings_.push_back(Sighting{now_, std::move(cars)});
  while (!sightings_.empty() && now_ - sightings_.front().frame > WatchFreshFrames) sightings_.pop_front();
  return moving;
}

bool Autoplay::OnTray() {
  // Objects waiting on their tray boxes, in tray order.
  std::vector<std::pair<const SceneView::Thing*, int>> onBoxes;
  const std::vector<const SceneView::Thing*> boxes = view_.All("_Solids", TrayBoxFrame);
  for (const auto& [t, n] : view_.Numbered("_Prop")) {
    for (const SceneView::Thing* b : boxes) {
      if (std::hypot(t->x - b->CentreX(), t->y - b->CentreY()) < b->box.w / 2) {
        onBoxes.emplace_back(t, n);
        break;
      }
    }
  }
  std::stable_sort(onBoxes.begin(), onBoxes.end(), [](const auto& a, const auto& b) { return a.first->x < b.first->x; });
  std::vector<const SceneView::Thing*> waiting;
  std::vector<int> kinds;
  for (const auto& [t, n] : onBoxes) {
    waiting.push_back(t);
    kinds.push_back(n);
  }
  const SceneView::Thing* drop = view_.Top("_DropButton");
  if (!drop && waiting.empty()) {
    sightings_.clear();
    // The plain player forgot here where it had put the objects, so it dropped them as soon as
    // the button came; the skilled one keeps them in mind for the drop.
    if (plain_) {
      placed_.clear();
      onCar_.clear();
    }
    return !boxes.empty();  // a box still fading: the button comes soon
  }
  const std::vector<CarSight> moving = WatchTraffic();
  if (drop) return TimeTheDrop(*drop, moving);
  if (moving.empty()) {
    LookAgainIn(WatchFrames);  // watching the road before aiming
    return true;
  }
  if (plain_) {
    PlanDrags(waiting, moving);
  } else {
    PlanAimedDrags(waiting, kinds, moving);
  }
  return true;
}

int Autoplay::HitsAt(const std::vector<CarSight>& cars, double ahead) const {
  int hits = 0;
  for (size_t i = 0; i < placed_.size(); ++i) {
    if (!onCar_[i]) continue;
    const auto [x, y] = placed_[i];
    for (const CarSight& c : cars) {
      const double cx = c.x + c.vx * ahead, cy = c.y + c.vy * ahead;
      if (std::fabs(cx - x) < c.w * HitShare / 2 && std::fabs(cy - y) < c.h * HitShare / 2) {
        ++hits;
        break;
      }
    }
  }
  return hits;
}

bool Autoplay::TimeTheDrop(const SceneView::Thing& drop, const std::vector<CarSight>& cars) {
  // The player keeps an eye on the objects and the cars coming up to them, and touches the
  // button when the fall will end on the cars: as many as the objects when it can, fewer the
  // longer the wait.
  if (timingSince_ < 0) timingSince_ = now_;
  const int64_t waited = now_ - timingSince_;
  const int n = static_cast<int>(std::count(onCar_.begin(), onCar_.end(), true));
  const double ahead = TouchLead + FallFrames;
  const int hits = HitsAt(cars, ahead), hitsNext = HitsAt(cars, ahead + 1);
  const bool atBest = hits > 0 && hitsNext < hits;
  const bool go = hits >= n || (atBest && hits * 2 >= n) || (atBest && waited > PatienceFrames) ||
                  waited > GiveUpFrames || n == 0;
  if (!go) {
    LookAgainIn(1);
    return true;
  }
  const double x = drop.CentreX() + dice_.Between(-TapSpread, TapSpread) * drop.box.w;
  const double y = drop.CentreY() + dice_.Between(-TapSpread, TapSpread) * drop.box.h;
  TapAt(x, y, TouchLead);
  timingSince_ = -1;
  placed_.clear();
  onCar_.clear();
  sightings_.clear();
  return true;
}

Rect Autoplay::AimField() const {
  const double w = view_.ContentW(), h = view_.ContentH();
  double bottom = h * AimBottom;
  for (const SceneView::Thing* b : view_.All("Bridge1")) bottom = std::min(bottom, b->box.y - h * AimAboveBridge);
  return Rect{w * AimMarginX, h * AimTop, w * (1 - 2 * AimMarginX), bottom - h * AimTop};
}

void Autoplay::Schedule(const std::vector<const SceneView::Thing*>& waiting,
                        const std::vector<std::pair<double, double>>& targets, double speed,
                        std::vector<int64_t>& starts, int64_t& drop) const {
  // When the objects will fall if all goes to plan: after the drags, the last box's fade and a
  // reaction.
  int64_t t = now_ + ReactionMin;
  starts.clear();
  for (size_t i = 0; i < waiting.size(); ++i) {
    starts.push_back(t);
    const double d = std::hypot(targets[i].first - waiting[i]->x, targets[i].second - waiting[i]->y);
    t += Finger::DragFrames(d, speed) + (plain_ ? DragGapMax : SkilledGap);
  }
  drop = std::max(t + ReactionMin, starts.back() + TrayFadeFrames + ReactionMin);
}

void Autoplay::PlanDrags(const std::vector<const SceneView::Thing*>& waiting, const std::vector<CarSight>& cars) {
  const double w = view_.ContentW(), h = view_.ContentH();
  const Rect field = AimField();
  const double speed = w * dice_.Between(DragSpeedMin, DragSpeedMax);
  // Each object is put where a car will be when the objects fall, so the drop can catch them all.
  auto schedule = [&](const std::vector<std::pair<double, double>>& targets, std::vector<int64_t>& starts,
                      int64_t& drop) { Schedule(waiting, targets, speed, starts, drop); };
  // Each object takes the car least aimed at so far, among those that will still be in view.
  std::vector<std::pair<double, double>> targets(waiting.size(), {w / 2, h / 2});
  std::vector<int64_t> starts;
  int64_t drop = 0;
  std::vector<int> aimedAt(cars.size(), 0);
  std::vector<int> choice(waiting.size(), -1);
  std::vector<double> liking(cars.size());
  for (double& l : liking) l = dice_.Next();
  for (int pass = 0; pass < 2; ++pass) {
    schedule(targets, starts, drop);
    const double ahead = static_cast<double>(drop + TouchLead + FallFrames - now_);
    std::fill(aimedAt.begin(), aimedAt.end(), 0);
    for (size_t i = 0; i < waiting.size(); ++i) {
      int pick = -1;
      double pickScore = 1e18;
      for (size_t c = 0; c < cars.size(); ++c) {
        if (!Inside(field, cars[c].x, cars[c].y) || (cars[c].vx == 0 && cars[c].vy == 0)) continue;
        const double score = aimedAt[c] + liking[c] * 0.5;
        if (score < pickScore) {
          pickScore = score;
          pick = static_cast<int>(c);
        }
      }
      choice[i] = pick;
      if (pick < 0) continue;
      // Where the car will be when the objects fall, or, for a car that will have left by then,
      // a point on its way that the cars behind it will pass.
      const CarSight& c = cars[static_cast<size_t>(pick)];
      const double len = std::max(1e-9, std::hypot(c.vx, c.vy));
      const double along = aimedAt[static_cast<size_t>(pick)] * w * StackSpacing;
      double reach = ahead;
      while (reach > 0 && !Inside(field, c.x + c.vx * reach, c.y + c.vy * reach)) reach -= 1;
      reach = std::max(0.0, reach * (reach < ahead ? LaneShare : 1.0));
      targets[i] = {c.x + c.vx * reach + c.vx / len * along, c.y + c.vy * reach + c.vy / len * along};
      ++aimedAt[static_cast<size_t>(pick)];
    }
  }
  if (std::find(choice.begin(), choice.end(), -1) != choice.end()) {
    // No car to aim at for every object yet: watch the road again a little later.
    LookAgainIn(Reaction());
    return;
  }
  schedule(targets, starts, drop);
  int64_t release = now_;
  placed_.clear();
  for (size_t i = 0; i < waiting.size(); ++i) {
    const int64_t start = std::max(starts[i], release + DragGapMin);
    release = finger_.Drag(start, waiting[i]->x, waiting[i]->y, targets[i].first, targets[i].second, speed, dice_);
    placed_.push_back(targets[i]);
    onCar_.push_back(true);
  }
  timingSince_ = -1;
  nextLook_ = release + 1;
}

void Autoplay::PlanAimedDrags(const std::vector<const SceneView::Thing*>& waiting, const std::vector<int>& kinds,
                              const std::vector<CarSight>& cars) {
  const Rect field = AimField();
  const double speed = view_.ContentW() * dice_.Between(SkilledSpeedMin, SkilledSpeedMax);
  std::vector<AimPlan::Car> seen;
  double carLength = 0;
  for (const CarSight& c : cars) {
    seen.push_back(AimPlan::Car{c.x, c.y, c.vx, c.vy});
    carLength = std::max(carLength, std::max(c.w, c.h));
  }
  // Twice: the drags' lengths depend on the targets, and the landing on the drags.
  std::vector<std::pair<double, double>> targets(waiting.size(), {field.x + field.w / 2, field.y + field.h / 2});
  std::vector<int64_t> starts;
  int64_t drop = 0;
  std::vector<AimPlan::Aim> aims;
  for (int pass = 0; pass < 2; ++pass) {
    Schedule(waiting, targets, speed, starts, drop);
    const double ahead = static_cast<double>(drop + TouchLead + FallFrames - now_);
    aims = AimPlan::Plan(seen, kinds, field, ahead, carLength);
    for (size_t i = 0; i < aims.size(); ++i) {
      if (aims[i].found) targets[i] = {aims[i].x, aims[i].y};
    }
  }
  if (std::any_of(aims.begin(), aims.end(), [](const AimPlan::Aim& a) { return !a.found; })) {
    // No car to aim at for every object yet: watch the road again a little later.
    LookAgainIn(Reaction());
    return;
  }
  Schedule(waiting, targets, speed, starts, drop);
  int64_t release = now_;
  placed_.clear();
  onCar_.clear();
  for (size_t i = 0; i < waiting.size(); ++i) {
    const int64_t start = std::max(starts[i], release + DragGapMin);
    release = finger_.Drag(start, waiting[i]->x, waiting[i]->y, targets[i].first, targets[i].second, speed, dice_);
    placed_.push_back(targets[i]);
    onCar_.push_back(aims[i].onCar);
  }
  timingSince_ = -1;
  nextLook_ = release + 1;
}

void Autoplay::ReadCountdown() {
  for (const SceneView::Text& t : view_.Texts()) {
    const long long s = CountdownSeconds(t.chars);
    if (s >= 0) giftDue_ = now_ + (s + 1) * FramesPerSecond;
  }
}

bool Autoplay::OnMenu() {
  const SceneView::Thing* start = view_.Top("StartLevel");
  const SceneView::Thing* right = view_.Top("_RightButton");
  const SceneView::Thing* left = view_.Top("_LeftButton");
  if (!start && !right && !left) return false;
  if (!onMenu_) {
    onMenu_ = true;
    surveyed_ = false;
    lockedFrom_ = NumAreas + 1;
    area_ = 0;
  }
  if (const SceneView::Thing* gift = view_.Top("_GetFreeButton")) {
    TapOn(*gift, ReactionMin, ReactionMax);
    ++gifts_;
    Progress();
    giftDue_ = -1;
    return true;
  }
  ReadCountdown();
  int shown = 0;
  for (const SceneView::Thing* title : view_.All("_LevelText")) {
    if (title->frame != LockedCaption) shown = title->frame;
  }
  if (shown == 0) return true;
  if (!surveyed_) {
    // First the highest open area: the arrows up to the first padlock; its open objects tell
    // the level.
    if (!start) {
      lockedFrom_ = std::min(lockedFrom_, shown);
      if (left) TapOn(*left, ReactionMin, ReactionMax);
      return true;
    }
    if (right && shown + 1 < lockedFrom_) {
      TapOn(*right, ReactionMin, ReactionMax);
      return true;
    }
    const int icons = static_cast<int>(view_.Numbered("Prop").size());
    level_ = LevelsPerArea * (shown - 1) + std::max(0, icons - OpenIconsOfArea) + 1;
    highest_ = shown;
    surveyed_ = true;
  }
  // Then the highest area whose round the coins pay for, as far as it has seen the prices; with
  // none, it waits for the gift.
  const int coins = CoinsShown();
  int target = 0;
  if (plain_) {
    for (int a = highest_; a >= 1 && target == 0; --a) {
      const auto cost = roundCost_.find(a);
      if (cost == roundCost_.end() || cost->second <= coins) target = a;
    }
  } else {
    target = BestArea(coins);
  }
  if (target == 0) {
    waitingForGift_ = true;
    LookAgainIn(GiftWaitLook);
    return true;
  }
  waitingForGift_ = false;
  if (shown > target && left) {
    TapOn(*left, ReactionMin, ReactionMax);
  } else if (shown < target && right) {
    TapOn(*right, ReactionMin, ReactionMax);
  } else if (start) {
    area_ = shown;
    TapOn(*start, ReactionMin, ReactionMax);
  }
  return true;
}

std::string Autoplay::Summary() const {
  std::ostringstream out;
  out << "frame " << now_ << ", level " << level_ << ", area " << area_ << "; on screen:";
  std::map<std::string, int> names;
  for (const SceneView::Thing& t : view_.Things()) {
    if (!t.picture) ++names[*t.name + (t.frame > 1 ? "-" + std::to_string(t.frame) : "")];
  }
  for (const auto& [n, count] : names) {
    if (n.rfind("_Solids", 0) == 0 && count > 3) continue;
    out << " " << n;
  }
  return out.str();
}
