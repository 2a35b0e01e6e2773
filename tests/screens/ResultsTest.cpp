// The results: pricing the cars, the rows that show and pay one by one, the total and its OK, the
// new-best badge, and OK starting the next round.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Pricing.h"
#include "progression/ProgressionState.h"
#include "screens/FlyingCoins.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Progress.h"
#include "screens/ResultSlot.h"
#include "screens/Results.h"
#include "screens/UnlockDialog.h"
#include "tests/progression/ProgressionField.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"
#include "widgets/Button.h"
#include "widgets/CoinAmount.h"
#include "widgets/UICharText.h"

namespace {

using Amounts = std::array<int64_t, 9>;

/// Cars that only carry their health: pricing reads nothing else.
struct Wrecks {
  std::vector<std::unique_ptr<Car>> owned;
  std::vector<Car*> cars;
  Wrecks(Game& g, std::initializer_list<double> healths) {
    for (double h : healths) {
      owned.push_back(std::make_unique<Car>(g));
      owned.back()->health = h;
      cars.push_back(owned.back().get());
    }
  }
};

TEST(Pricing, TheExamplesOfTheRepairBill) {
  TestGame t;
  struct Case {
    std::initializer_list<double> healths;
    Amounts amounts;
  };
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{300, 300}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{0}, {3, 5, 10, 20, 25, 30, 35, 40, 50}},
      {{-40}, {3, 5, 10, 20, 25, 30, 35, 40, 50}},  // below nothing is still a wreck
      {{150, 0}, {4, 7, 14, 27, 31, 30, 35, 40, 50}},
      {{150}, {1, 2, 4, 7, 6, 0, 0, 0, 0}},  // exactly the threshold of row 6 counts nothing
      {{297}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},  // row 1 sums to about 0.03
      {{90}, {2, 3, 6, 12, 13, 11, 0, 0, 0}},  // 1 − 90/300 lies just below 0.7: row 6 is 11, not 12
  };
  for (const Case& c : cases) {
    Wrecks w(t.g(), c.healths);
    EXPECT_EQ(PriceDamage(w.cars), c.amounts) << (c.healths.size() ? *c.healths.begin() : -1);
  }
}

class ResultsTest : public ::testing::Test {
 protected:
  ProgressionField f;
  Game& g = f.g;
  Progress* meter = nullptr;

  void SetUp() override {
    meter = NewProgress(g);
    g.CurrentLevel = 1;
  }
  /// Opens the screen over cars of the given healths, as the frame loop does.
  Results* Open(std::initializer_list<double> healths) {
    wrecks = std::make_unique<Wrecks>(g, healths);
    Traffic(g).cars = wrecks->cars;
    Results* r = NewResults(g);
    Traffic(g).cars.clear();  // the stand-in cars take no part in play
    return r;
  }
  /// Runs until t seconds after the screen opened (t a whole number of frames).
  void RunTo(double t) {
    while (g.gtime < opened + t - 1e-9) f.Run(1);
  }
  std::unique_ptr<Wrecks> wrecks;
  double opened = 0;
};

TEST_F(ResultsTest, RowsShowAndPayOneByOneThenTheTotalAndOk) {
  Progression(g).saveData.coins = 1000;
  Progression(g).saveData.exp = 0;
  opened = g.gtime;
  Results* r = Open({0});
  EXPECT_EQ(r->group->parent(), g.layerUI);
  // Rows 1 to 3 as priced; every row above 10 coins gets 0 to 9 more.
  const Amounts priced = {3, 5, 10, 20, 25, 30, 35, 40, 50};
  int64_t sum = 0;
  for (size_t i = 0; i < 9; ++i) {
    const int64_t a = r->slots[i]->amount;
    if (priced[i] > 10) {
      EXPECT_GE(a, priced[i]);
      EXPECT_LE(a, priced[i] + 9);
    } else {
      EXPECT_EQ(a, priced[i]);
    }
    sum += a;
  }
  EXPECT_EQ(r->sum, sum);
  EXPECT_GE(sum, 218);
  EXPECT_LE(sum, 272);

  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const ResultSlot* row = r->slots[static_cast<size_t>(i - 1)];
    RunTo(0.4 * i);  // not yet: a row shows only once its time is strictly past
    EXPECT_FALSE(row->textAmount->group->isVisible);
    EXPECT_TRUE(row->line->isVisible);
    const int64_t coins = Progression(g).saveData.coins;
    const double exp = Progression(g).saveData.exp;
    f.mixer->ClearPlays();
    f.ForgetSave();
    f.Run(1);
    EXPECT_TRUE(row->text->group->isVisible);
    EXPECT_TRUE(row->textAmount->group->isVisible);
    EXPECT_TRUE(row->dollar->isVisible);
    EXPECT_EQ(Progression(g).saveData.coins, coins + row->amount);
    EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, exp + 0.7 * double(row->amount));
    EXPECT_EQ(f.Saved().coins, Progression(g).saveData.coins);  // each row saves
    EXPECT_EQ(f.Plays("coin1.mp3"), 1);
    EXPECT_DOUBLE_EQ(meter->group->xScale, 0.78);
  }
  EXPECT_EQ(Progression(g).saveData.coins, 1000 + sum);

  RunTo(4);
  EXPECT_FALSE(r->totalGroup->isVisible);
  EXPECT_FALSE(r->okbutton->group->isVisible);
  f.mixer->ClearPlays();
  f.Run(1);
  EXPECT_TRUE(r->totalGroup->isVisible);
  EXPECT_TRUE(r->okbutton->group->isVisible);
  EXPECT_EQ(*r->totalAmount->text, std::to_string(sum));
  EXPECT_EQ(f.Plays("coinreturn.mp3"), 1);
  // 0.7 × at least 218 is well above level 1's 20: the check has raised the level.
  EXPECT_EQ(Progression(g).saveData.charlevel, 2);
  EXPECT_EQ(f.Live<UnlockDialog>().size(), 1u);

  RunTo(4.5);
  EXPECT_FALSE(r->best->isVisible);
  EXPECT_FALSE(Progression(g).saveData.best);
  f.Run(1);
  EXPECT_TRUE(r->best->isVisible);
  EXPECT_EQ(Progression(g).saveData.best, sum);
  EXPECT_EQ(f.Saved().best, sum);

  // The stamp lands only once the unlock dialog over the bill has gone: with a thump, settling at
  // its size, the bill back where it was.
  const double restY = r->group->y;
  f.mixer->ClearPlays();
  f.Run(30);
  EXPECT_FALSE(r->StampLanded());
  EXPECT_EQ(r->best->alpha, 0);
  EXPECT_EQ(f.Plays("thud1.mp3"), 0);
  for (UnlockDialog* u : f.Live<UnlockDialog>()) UnlockClick(g, u);
  f.Run(ResultStampSettleFrames + 1);
  EXPECT_TRUE(r->StampLanded());
  EXPECT_EQ(f.Plays("thud1.mp3"), 1);
  f.Run(ResultStampJoltFrames + ResultSparkFrames);
  EXPECT_EQ(r->best->xScale, 1);
  EXPECT_EQ(r->best->alpha, 1);
  EXPECT_EQ(r->group->y, restY);
  for (const Sprite* spark : r->bestSparks) EXPECT_FALSE(spark->isVisible);
}

TEST_F(ResultsTest, EveryStepFallsOnTheFirstFrameStrictlyPastItsTime) {
  // Whatever frame the screen opens in, row i shows 12 i + 1 frames later, the total 121 and the
  // badge 136: a stamp that rounding puts a hair before its frame must not fire a frame early.
  Progression(g).saveData.charlevel = MaxLevel;  // no unlock dialogs piling up
  for (int start = 0; start < 45; ++start) {
    SCOPED_TRACE("opened in frame " + std::to_string(g.frames));
    Progression(g).saveData.best.reset();
    Results* r = Open({0});
    ASSERT_NE(r->best, nullptr);
    int rowsShown = 0;
    for (int frame = 1; frame <= 136; ++frame) {
      f.Run(1);
      const int due = rowsShown < 9 ? 12 * (rowsShown + 1) + 1 : 0;
      const bool shown = rowsShown < 9 && r->slots[static_cast<size_t>(rowsShown)]->textAmount->group->isVisible;
      ASSERT_EQ(shown, frame == due) << "row " << rowsShown + 1 << " in frame " << frame;
      rowsShown += shown;
      ASSERT_EQ(r->totalGroup->isVisible, frame >= 121) << "frame " << frame;
      ASSERT_EQ(r->best->isVisible, frame >= 136) << "frame " << frame;
    }
    KillActor(g, r);
    f.Run(start % 7);  // open the next screen at another phase of the clock
  }
}

TEST_F(ResultsTest, NoDamageStillShowsAndPaysEveryRowAndGivesNoBadge) {
  for (auto healths : {std::initializer_list<double>{}, std::initializer_list<double>{300, 300}}) {
    Progression(g).saveData.best.reset();
    opened = g.gtime;
    Results* r = Open(healths);
    EXPECT_EQ(r->sum, 0);
    EXPECT_EQ(r->best, nullptr);
    int saves = 0;
    for (int i = 1; i <= 9; ++i) {
      f.ForgetSave();
      RunTo(0.4 * i + 1.0 / 30);
      saves += f.Saved().version == 1;
      EXPECT_TRUE(r->slots[static_cast<size_t>(i - 1)]->textAmount->group->isVisible);
    }
    EXPECT_EQ(saves, 9);
    RunTo(5);
    EXPECT_FALSE(Progression(g).saveData.best);
    KillActor(g, r);
    f.Run(1);
  }
}

TEST_F(ResultsTest, TheBestIsStoredOnlyWhenTheBadgeShows) {
  struct Case {
    std::optional<int64_t> best;
    bool badge;
  };
  // One wrecked car with no random additions possible below 11 coins: 3 + 5 + 10 from rows 1 to 3
  // and rows 4 to 9 each 20 to 59; the sum is at least 218, so a best of 10000 is never beaten.
  for (const Case& c : {Case{std::nullopt, true}, Case{10, true}, Case{10000, false}}) {
    Progression(g).saveData.best = c.best;
    opened = g.gtime;
    Results* r = Open({0});
    EXPECT_EQ(r->best != nullptr, c.badge);
    RunTo(5);
    EXPECT_EQ(Progression(g).saveData.best, c.badge ? std::optional<int64_t>(r->sum) : c.best);
    KillActor(g, r);
    f.Run(1);
  }
  // A total equal to the best shows no badge.
  opened = g.gtime;
  Results* probe = Open({150});  // 1 + 2 + 4 + 7 + 6: no random additions
  EXPECT_EQ(probe->sum, 20);
  KillActor(g, probe);
  f.Run(1);
  Progression(g).saveData.best = 20;
  EXPECT_EQ(Open({150})->best, nullptr);
}

TEST_F(ResultsTest, OkBetweenTheTotalAndTheBadgeLeavesTheBestAlone) {
  Progression(g).saveData.best = 5;
  Progression(g).saveData.charlevel = MaxLevel;  // no unlock dialog over the OK button
  opened = g.gtime;
  Results* r = Open({0});
  ASSERT_NE(r->best, nullptr);
  // Before the total the button is hidden and takes no touch.
  RunTo(3.9);
  f.Tap(*r->okbutton->base);
  EXPECT_FALSE(r->killed);
  RunTo(4.2);
  g.dropped = true;
  f.Tap(*r->okbutton->base);
  EXPECT_TRUE(r->killed);
  EXPECT_FALSE(g.dropped);  // the next round has started: the field is flushed
  f.Run(30);
  EXPECT_EQ(Progression(g).saveData.best, 5);
  EXPECT_TRUE(f.Live<Results>().empty());
  EXPECT_TRUE(f.Live<ResultSlot>().empty());  // rows and button went with the screen, in one frame
  EXPECT_TRUE(f.Live<Button>().empty());
}

TEST_F(ResultsTest, TwoTapsOnOkBeforeTheNextFrameStartOneRound) {
  int rounds = 0;
  g.entries.openRoundScreen = [&rounds] { ++rounds; };  // counts the round starts that reach the screens
  Progression(g).saveData.charlevel = MaxLevel;
  opened = g.gtime;
  Results* r = Open({0});
  RunTo(4.1);
  f.Tap(*r->okbutton->base);
  f.Tap(*r->okbutton->base);  // a quick second tap, before the screen is removed
  EXPECT_EQ(rounds, 1);
  f.Run(1);
  EXPECT_TRUE(f.Live<Results>().empty());
}

TEST_F(ResultsTest, TheFirstTapOnOkClosesTheUnlockDialogAboveIt) {
  opened = g.gtime;
  Results* r = Open({0});
  RunTo(4.1);
  ASSERT_EQ(f.Live<UnlockDialog>().size(), 1u);
  // The screen's OK lies in its panel in the interface layer, so the dialog's clipboard covers it;
  // the dialog's own OK is drawn above every layer, on the same place.
  const UnlockDialog* u = f.Live<UnlockDialog>()[0];
  EXPECT_EQ(r->okbutton->group->parent(), r->group);
  EXPECT_EQ(u->okbutton->group->parent(), &g.display.Stage());
  double rx, ry, ux, uy;
  ProgressionField::Middle(*r->okbutton->base, rx, ry);
  ProgressionField::Middle(*u->okbutton->base, ux, uy);
  EXPECT_NEAR(rx, ux, 1e-9);
  EXPECT_NEAR(ry, uy, 1e-9);
  f.Tap(*r->okbutton->base);
  EXPECT_TRUE(f.Live<UnlockDialog>().empty());
  EXPECT_FALSE(r->killed);
  f.Run(1);
  f.Tap(*r->okbutton->base);
  EXPECT_TRUE(r->killed);
}

TEST_F(ResultsTest, TheRowsFormAColumnWithTheAmountsOnOneRightEdge) {
  opened = g.gtime;
  Results* r = Open({0, 20, 150});
  RunTo(4.4);  // the total has popped in and come to rest
  const double h = g.profile.hdmod;
  const double right = r->slots[0]->group->x + 168 * h;
  for (size_t i = 0; i < 9; ++i) {
    const ResultSlot* row = r->slots[i];
    EXPECT_DOUBLE_EQ(row->group->y, r->slots[0]->group->y + 17 * h * double(i));
    EXPECT_DOUBLE_EQ(row->group->x, r->slots[0]->group->x);
    EXPECT_NEAR(row->group->x + row->textAmount->group->x + row->textAmount->group->Width(), right, 1e-9);
    EXPECT_EQ(row->line->Frame(), i % 2 == 0 ? 10 : 11);
    EXPECT_EQ(row->textAmount->font, "_TahomaBold12Dark");
    // The small token sign starts after the edge.
    const Rect b = row->dollar->ContentBounds();
    double x0, y0;
    row->dollar->WorldTransform().Apply(b.x, b.y, x0, y0);
    EXPECT_GT(x0, r->group->x + right);
  }
  EXPECT_NEAR(r->totalGroup->x + r->totalAmount->group->x + r->totalAmount->group->Width(), right, 1e-9);
  EXPECT_GT(r->totalGroup->y, r->slots[8]->group->y);
  EXPECT_EQ(*r->total->text, "Total");
  EXPECT_EQ(r->total->font, "_TahomaBold18Blue");
  EXPECT_EQ(r->totalDollar->Frame(), 17);
  EXPECT_EQ(r->title->Frame(), 12);
  EXPECT_EQ(r->car->Frame(), 13);
  // Everything lies on the clipboard.
  const Rect clip = r->clipboard->ContentBounds();
  double cx0, cy0, cx1, cy1;
  r->clipboard->WorldTransform().Apply(clip.x, clip.y, cx0, cy0);
  r->clipboard->WorldTransform().Apply(clip.x + clip.w, clip.y + clip.h, cx1, cy1);
  for (const DisplayObject* o : {static_cast<const DisplayObject*>(r->title), static_cast<const DisplayObject*>(r->car),
                                 static_cast<const DisplayObject*>(r->best), static_cast<const DisplayObject*>(r->totalGroup),
                                 static_cast<const DisplayObject*>(r->okbutton->group)}) {
    const Rect b = o->ContentBounds();
    double x0, y0, x1, y1;
    o->WorldTransform().Apply(b.x, b.y, x0, y0);
    o->WorldTransform().Apply(b.x + b.w, b.y + b.h, x1, y1);
    EXPECT_GE(x0, cx0);
    EXPECT_LE(x1, cx1);
    EXPECT_GE(y0, cy0);
    EXPECT_LE(y1, cy1);
  }
}

TEST(ResultsLayout, NothingOnTheClipboardOverlapsOnAnyScreen) {
  for (const DeviceInfo& device : {TestDevice("Android phone", 480, 320), TestDevice(), TestDevice("iPad", 1024, 768),
                                   TestDevice("iPad", 2048, 1536)}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.screenW));
    ProgressionField f(device);
    Game& g = f.g;
    NewProgress(g);
    Progression(g).saveData.charlevel = MaxLevel;
    Wrecks w(g, {0, 0, 0, 0, 0, 0, 0, 0});  // every amount, and the total, as wide as a round gives
    Traffic(g).cars = w.cars;
    Results* r = NewResults(g);
    Traffic(g).cars.clear();
    f.Run(30 * 5);
    ASSERT_TRUE(r->best && r->best->isVisible);
    struct Part {
      const char* name;
      const DisplayObject* o;
    };
    const Part parts[] = {{"title", r->title},
                          {"car", r->car},
                          {"first row", r->slots[0]->group},
                          {"last row", r->slots[8]->group},
                          {"Total", r->total->group},
                          {"sum", r->totalAmount->group},
                          {"token sign", r->totalDollar},
                          {"badge", r->best},
                          {"OK", r->okbutton->group}};
    for (size_t i = 0; i < std::size(parts); ++i) {
      for (size_t j = i + 1; j < std::size(parts); ++j) {
        EXPECT_FALSE(ProgressionField::Overlap(ProgressionField::ScreenBox(*parts[i].o),
                                               ProgressionField::ScreenBox(*parts[j].o)))
            << parts[i].name << " and " << parts[j].name;
      }
    }
  }
}

// The rows' coins leave from each row's coin sign and go round the bill into the counter's coin:
// on no screen does a coin in flight cover a text of the bill or the counter's amount, none leaves
// the screen, and all of them arrive.
TEST(ResultsCoins, GoRoundTheBillClearOfEveryTextIntoTheCounter) {
  for (const DeviceInfo& device : {TestDevice("Android phone", 480, 320), TestDevice(), TestDevice("iPad", 2048, 1536)}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.screenW));
    ProgressionField f(device);
    Game& g = f.g;
    g.entries.newPlayWidgets();  // the coin counter and the meter, as a round has them
    Wrecks w(g, {0, 0, 0, 0, 0, 0, 0, 0});
    Traffic(g).cars = w.cars;
    Results* r = NewResults(g);
    Traffic(g).cars.clear();
    CoinAmount* counter = Screens(g).coinAmount.Get(g);
    ASSERT_TRUE(counter);
    const double W = g.profile.W, H = g.profile.H;
    int seen = 0;
    for (int frame = 0; frame < 30 * 7; ++frame) {
      f.Run(1);
      std::vector<std::pair<std::string, Rect>> texts = {{"title", ProgressionField::ScreenBox(*r->title)},
                                                         {"counter", ProgressionField::ScreenBox(*counter->text->group)}};
      for (const ResultSlot* row : r->slots) {
        if (!row->text->group->isVisible) continue;
        texts.emplace_back(*row->text->text, ProgressionField::ScreenBox(*row->text->group));
        texts.emplace_back("amount", ProgressionField::ScreenBox(*row->textAmount->group));
      }
      if (r->totalGroup->isVisible) texts.emplace_back("total", ProgressionField::ScreenBox(*r->totalGroup));
      for (const auto& a : g.actors) {
        const auto* flight = dynamic_cast<const FlyingCoins*>(a.get());
        if (!flight || flight->killed) continue;
        for (const FlyingCoins::Coin& c : flight->coins) {
          if (c.arrived || !c.sprite->isVisible) continue;
          ++seen;
          const Rect coin = ProgressionField::ScreenBox(*c.sprite);
          EXPECT_TRUE(coin.x >= 0 && coin.y >= 0 && coin.x + coin.w <= W && coin.y + coin.h <= H)
              << "frame " << frame << " at " << coin.x << ", " << coin.y;
          for (const auto& [name, box] : texts)
            EXPECT_FALSE(ProgressionField::Overlap(coin, box)) << "frame " << frame << ": a coin over " << name;
        }
      }
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(CoinsInFlight(g), 0);
    EXPECT_EQ(Screens(g).coinsInFlight, 0);
  }
}

}  // namespace
