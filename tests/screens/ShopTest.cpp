// The shop: its tiles by the unlocks, the chosen tile's texts, the buy button, the boxes, the buy
// sounds and the hand-off to the tray.
#include "objects/ObjectsState.h"
#include "objects/Prop.h"
#include "progression/ProgressionState.h"
#include "platform/Group.h"
#include "screens/Progress.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Shop.h"
#include "screens/ShopItemTile.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/Button.h"
#include "widgets/UICharText.h"

namespace {

TEST(Shop, AtLevelOneTheLowerRowIsPadlockedAndALockedTileOffersNothing) {
  ScreensGame s;
  s.PastSplash();
  s.StartArea(1, 1);
  Shop* shop = s.OpenShop();
  ASSERT_NE(shop, nullptr);
  const char* tops[] = {"Prop1", "Prop14", "Prop8", "_Lock", "_Lock", "_Lock"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(shop->items[i]->top->SetName(), tops[i]) << i;
  s.ChooseTile(5);
  s.t.RunFrames(1);
  EXPECT_EQ(*shop->name->text, "Locked Item");
  EXPECT_EQ(*shop->desc->text, "Fill the green progress\nmeter to unlock these!");
  EXPECT_EQ(*shop->cost->text, "");
  EXPECT_FALSE(shop->dollar->IsShown());
  EXPECT_FALSE(s.Shows("_BuyButton"));
  EXPECT_FALSE(shop->cannotAfford->group->IsShown());
  EXPECT_TRUE(shop->select->IsShown());
}

TEST(Shop, ATooDearObjectShowsItsPriceInRedAndTheExactShortfall) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(1, 1);
  Progression(g).saveData.coins = 97;
  Shop* shop = s.OpenShop();
  s.ChooseTile(3);  // the beach ball, 125
  s.t.RunFrames(1);
  EXPECT_EQ(*shop->cost->text, "125");
  EXPECT_EQ(shop->cost->font, "_TahomaBold18Red");
  EXPECT_TRUE(shop->cannotAfford->group->IsShown());
  EXPECT_EQ(*shop->cannotAfford->text, "(You need 28 tokens)");
  EXPECT_FALSE(s.Shows("_BuyButton"));
  EXPECT_EQ(Progression(g).saveData.coins, 97);
  // Within the balance again: blue, no shortfall, the buy button.
  s.ChooseTile(1);  // the rock, 100 ... still too dear by 3
  s.t.RunFrames(1);
  EXPECT_EQ(*shop->cannotAfford->text, "(You need 3 tokens)");
  Progression(g).saveData.coins = 100;
  s.t.RunFrames(1);
  EXPECT_EQ(shop->cost->font, "_TahomaBold18Blue");
  EXPECT_FALSE(shop->cannotAfford->group->IsShown());
  EXPECT_TRUE(s.Shows("_BuyButton"));
}

TEST(Shop, BuyingOneTileTwiceTicksTwoBoxesFromTheLeftAndMakesTwoProps) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  s.StartArea(2);
  Shop* shop = s.OpenShop();
  s.ChooseTile(2);  // the egg, 145
  s.t.RunFrames(1);
  s.Press("_BuyButton");
  // Box 1 is the rightmost: the first purchase ticks the leftmost, box 3.
  EXPECT_EQ(shop->checks[2]->Frame(), 30);
  EXPECT_EQ(shop->checks[1]->Frame(), 29);
  s.Press("_BuyButton");
  EXPECT_EQ(shop->checks[1]->Frame(), 30);
  EXPECT_EQ(shop->checks[0]->Frame(), 29);
  EXPECT_EQ(shop->moneySpent, 290);
  ASSERT_EQ(shop->selections.size(), 2u);
  EXPECT_EQ(shop->selections[0], shop->selections[1]);
  EXPECT_TRUE(Objects(g).props.empty());  // handed over only with the last box
  s.ChooseTile(1);
  s.t.RunFrames(1);
  s.Press("_BuyButton");
  EXPECT_TRUE(shop->done);
  ASSERT_EQ(Objects(g).props.size(), 3u);
  EXPECT_EQ(Objects(g).props[0]->type->index, prop_egg);
  EXPECT_EQ(Objects(g).props[1]->type->index, prop_egg);
  EXPECT_EQ(Objects(g).props[2]->type->index, prop_nails);
  // The buy button goes at once though the tile stays chosen; the shop shrinks for 19 frames.
  s.t.RunFrames(1);
  EXPECT_FALSE(s.Shows("_BuyButton"));
  int frames = 1;
  while (Screens(g).shop.Get(g) && frames < 40) {
    s.t.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 20);  // retired in the 19th frame, gone at the start of the next
  EXPECT_FALSE(s.Shows("GoBack"));
}

// Each purchase shows on its tile: the coins paid go out of the counter into it, then its badge
// counts what was bought of it, and its tick pops up and goes; the tile stays where it is (its
// picture is pressed within it), and the other tiles show nothing.
TEST(Shop, APurchaseSendsItsCoinsIntoTheTileWhichCountsItWithoutMoving) {
  ScreensGame s;
  s.PastSplash();
  s.StartArea(2);
  Shop* shop = s.OpenShop();
  s.ChooseTile(2);
  s.t.RunFrames(1);
  const JsonValue before = s.Dump()["show"]["shop"]["tiles"][1];
  s.Press("_BuyButton");
  s.Press("_BuyButton");
  ShopItemTile* tile = shop->items[1];
  EXPECT_EQ(tile->bought, 2);
  for (const ShopItemTile* other : shop->items) {
    if (other != tile) {
      EXPECT_EQ(other->bought, 0);
    }
  }
  bool counted = false, ticked = false;
  for (int frame = 0; frame < SpendFrames + TickStayFrames + TickFadeFrames + 10; ++frame) {
    s.t.RunFrames(1);
    const JsonValue d = s.Dump()["show"]["shop"];
    EXPECT_EQ(d["tiles"][1]["x"].AsNumber(), before["x"].AsNumber()) << "frame " << frame;
    EXPECT_EQ(d["tiles"][1]["y"].AsNumber(), before["y"].AsNumber()) << "frame " << frame;
    EXPECT_EQ(d["tiles"][1]["boughtHere"].AsNumber(), 2);
    if (frame < SpendFrames - 1) {
      EXPECT_GT(d["coinsSpending"].AsNumber(), 0) << "frame " << frame;
    }
    if (tile->badge && tile->badge->IsShown()) counted = *tile->badgeText->text == "2";
    ticked = ticked || (tile->tick && tile->tick->IsShown());
  }
  EXPECT_TRUE(counted);
  EXPECT_TRUE(ticked);
  EXPECT_FALSE(tile->tick->IsShown());  // the tick has gone, the count stays
  EXPECT_EQ(s.Dump()["show"]["shop"]["coinsSpending"].AsNumber(), 0);
  EXPECT_EQ(tile->top->xScale, 1);
}

// The meter fades out while the shop is open (its badge would peek out under BUY) and back in
// once the shop has gone into the tray.
TEST(Shop, TheMeterMakesWayWhileTheShopIsOpen) {
  ScreensGame s;
  Game& g = s.g;
  s.PastSplash();
  const Progress* meter = Screens(g).progress.Get(g);
  ASSERT_NE(meter, nullptr);
  EXPECT_DOUBLE_EQ(meter->group->alpha, 1);
  s.StartArea(1);
  ASSERT_NE(s.OpenShop(), nullptr);
  s.t.RunFrames(10);
  EXPECT_DOUBLE_EQ(meter->group->alpha, 0);
  s.BuyAll();
  for (int frames = 0; Screens(g).shop.Get(g) && frames < 60; ++frames) s.t.RunFrames(1);
  ASSERT_EQ(s.OpenShop(), nullptr);
  s.t.RunFrames(10);
  EXPECT_DOUBLE_EQ(meter->group->alpha, 1);
}

TEST(Shop, TwoTapsOnBuyInOneFrameBuyOnlyWhatTheBalanceAffords) {
  // The button is shown or hidden only once a frame: a second finger on it in the same frame
  // finds it still there after the first purchase.
  struct Case {
    int coins;
    size_t bought;
    int64_t left;
  } cases[] = {{150, 1, 50}, {200, 2, 0}, {99, 0, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    ScreensGame s;
    Game& g = s.g;
    s.PastSplash();
    s.StartArea(1);
    Progression(g).saveData.coins = c.coins;
    s.ChooseTile(1);  // the rock, 100
    s.t.RunFrames(1);
    double x = -1, y = -1;
    // Too poor: no button to tap; the taps land where it would be.
    if (c.bought > 0) {
      s.Locate("_BuyButton", x, y);
    } else {
      EXPECT_FALSE(s.Shows("_BuyButton"));
      Shop* shop = s.OpenShop();
      x = shop->buy->group->x;
      y = shop->buy->group->y;
    }
    s.Deliver(TouchPhase::Began, x, y, 0);
    s.Deliver(TouchPhase::Ended, x, y, 0);
    s.Deliver(TouchPhase::Began, x, y, 1);
    s.Deliver(TouchPhase::Ended, x, y, 1);
    EXPECT_EQ(s.OpenShop()->selections.size(), c.bought);
    EXPECT_EQ(Progression(g).saveData.coins, c.left);
    EXPECT_EQ(s.OpenShop()->moneySpent, c.coins - c.left);
  }
}

TEST(Shop, EachAreaTakesItsNumberOfObjectsAndTheKthPurchasePlaysTheKthBuySound) {
  const int boxes[] = {2, 3, 4, 5, 5};
  for (int area = 1; area <= 5; ++area) {
    ScreensGame s;
    Game& g = s.g;
    s.PastSplash();
    s.StartArea(area);
    Shop* shop = s.OpenShop();
    ASSERT_EQ(shop->numChecks, boxes[area - 1]) << area;
    ASSERT_EQ(shop->checks.size(), size_t(boxes[area - 1])) << area;
    std::vector<std::string> buys;
    for (int k = 1; k <= shop->numChecks; ++k) {
      s.ChooseTile(1 + (k % 6));  // whatever is bought
      s.t.RunFrames(1);
      s.mixer->ClearPlays();
      s.Press("_BuyButton");
      for (const std::string& f : s.Sounds()) {
        if (f.rfind("buy", 0) == 0) buys.push_back(f);
      }
    }
    std::vector<std::string> want;
    for (int k = 1; k <= shop->numChecks; ++k) want.push_back("buy" + std::to_string(k) + ".mp3");
    EXPECT_EQ(buys, want) << area;
    EXPECT_EQ(Objects(g).props.size(), size_t(boxes[area - 1])) << area;
  }
}

TEST(Shop, ThePropsShortcutSkipsTheShop) {
  ScreensGame s;
  Game& g = s.g;
  InstallPropShortcut(g, {prop_rock, prop_tv});
  s.PastSplash();
  s.StartArea(1);
  EXPECT_EQ(Screens(g).shop.Get(g), nullptr);
  EXPECT_EQ(Objects(g).props.size(), 2u);
}

}  // namespace
