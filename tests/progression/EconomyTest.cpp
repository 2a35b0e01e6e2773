// Coins, experience, the level curve, what each level unlocks, the level-up and its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/Frame.h"
#include "objects/Peff.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "progression/ProgressionState.h"
#include "screens/Progress.h"
#include "screens/ScreensTuning.h"
#include "screens/UnlockDialog.h"
#include "tests/progression/ProgressionField.h"
#include "widgets/Button.h"
#include "widgets/UICharText.h"

namespace {

TEST(Economy, TheExperienceCurveRisesWithTheSquareOfTheLevel) {
  TestGame t;
  Game& g = t.g();
  const int needed[20] = {20,   39,   97,   194,  329,  503,  716,  967,  1257, 1586,
                          1953, 2359, 2804, 3287, 3809, 4370, 4969, 5607, 6284, 7000};
  int total = 0;
  for (int level = 1; level <= 20; ++level) {
    Progression(g).saveData.charlevel = level;
    EXPECT_EQ(GetExpNeeded(g), needed[level - 1]) << "level " << level;
    EXPECT_DOUBLE_EQ(GetLevelT(g), (level - 1) / 19.0);
    if (level < 20) total += GetExpNeeded(g);
  }
  EXPECT_EQ(total, 41150);
}

TEST(Economy, AreasAndItemsUnlockByLevel) {
  struct Row {
    int level;
    int highestArea;
    int items[5];  // unlocked items of areas 1 to 5
  };
  const Row rows[] = {
      {1, 1, {0, 0, 0, 0, 0}},  {2, 1, {1, 0, 0, 0, 0}},  {4, 1, {3, 0, 0, 0, 0}},  {5, 2, {3, 0, 0, 0, 0}},
      {6, 2, {3, 1, 0, 0, 0}},  {8, 2, {3, 3, 0, 0, 0}},  {9, 3, {3, 3, 0, 0, 0}},  {12, 3, {3, 3, 3, 0, 0}},
      {13, 4, {3, 3, 3, 0, 0}}, {16, 4, {3, 3, 3, 3, 0}}, {17, 5, {3, 3, 3, 3, 0}}, {20, 5, {3, 3, 3, 3, 3}},
  };
  TestGame t;
  Game& g = t.g();
  for (const Row& r : rows) {
    Progression(g).saveData.charlevel = r.level;
    EXPECT_EQ(GetCurrentUnlockedLevel(g), r.highestArea) << "level " << r.level;
    for (int a = 1; a <= 5; ++a) EXPECT_EQ(GetNumUnlockedItemsForThisLevel(g, a), r.items[a - 1]) << "level " << r.level << " area " << a;
  }
}

TEST(Economy, EachLevelUpAnnouncesExactlyWhatTheRulesUnlock) {
  // Walking up the levels, the entry announced on leaving level k is the one thing that becomes
  // available at level k + 1: the next area, or the next of an area's last three items.
  TestGame t;
  Game& g = t.g();
  for (int k = 1; k < MaxLevel; ++k) {
    Progression(g).saveData.charlevel = k;
    const int areaBefore = GetCurrentUnlockedLevel(g);
    int itemsBefore[5];
    for (int a = 1; a <= 5; ++a) itemsBefore[a - 1] = GetNumUnlockedItemsForThisLevel(g, a);
    Progression(g).saveData.charlevel = k + 1;
    const int entry = Unlocks[static_cast<size_t>(k - 1)];
    SCOPED_TRACE("leaving level " + std::to_string(k));
    if (entry >= level_1) {
      EXPECT_EQ(GetCurrentUnlockedLevel(g), entry - 100);
      EXPECT_EQ(areaBefore, entry - 101);
    } else {
      EXPECT_EQ(GetCurrentUnlockedLevel(g), areaBefore);
      const int a = areaBefore;
      const int n = GetNumUnlockedItemsForThisLevel(g, a);
      EXPECT_EQ(n, itemsBefore[a - 1] + 1);
      EXPECT_EQ(LevelItems[static_cast<size_t>(a - 1)][static_cast<size_t>(3 + n - 1)], entry);
    }
  }
}

TEST(Economy, ExperienceIsTheAreasShareOfTheCoins) {
  ProgressionField f;
  Game& g = f.g;
  NewProgress(g);
  const double share[5] = {0.7, 0.8, 0.9, 1, 1};
  for (int area = 1; area <= 5; ++area) {
    g.CurrentLevel = area;
    Progression(g).saveData.coins = 500;
    Progression(g).saveData.exp = 0;
    GiveMoney(g, 100, true);
    EXPECT_EQ(Progression(g).saveData.coins, 600) << "area " << area;
    EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, 100 * share[area - 1]) << "area " << area;
    EXPECT_DOUBLE_EQ(f.Saved().exp, 100 * share[area - 1]) << "area " << area;
  }
  // Fractions are kept.
  g.CurrentLevel = 1;
  Progression(g).saveData.exp = 0;
  GiveMoney(g, 3, true);
  EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, 3 * 0.7);
}

TEST(Economy, EveryPaymentSavesButASpendingDoesNot) {
  ProgressionField f;
  Game& g = f.g;
  Progress* meter = NewProgress(g);
  g.CurrentLevel = 2;
  Progression(g).saveData.coins = 300;

  f.ForgetSave();
  GiveMoney(g, 0, true);  // nothing paid: still a pulse and a save
  EXPECT_EQ(f.Saved().coins, 300);
  EXPECT_DOUBLE_EQ(meter->group->xScale, 0.78);
  f.Run(2);

  f.ForgetSave();
  GiveMoney(g, 2500);  // a gift or a refund: no experience, no pulse
  EXPECT_EQ(f.Saved().coins, 2800);
  EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, 0);
  EXPECT_DOUBLE_EQ(meter->group->xScale, 0.75);

  EXPECT_TRUE(CanAfford(g, 2800));
  EXPECT_FALSE(CanAfford(g, 2801));
  SpendMoney(g, 2801);  // no refusal: the shop asks first
  EXPECT_EQ(Progression(g).saveData.coins, -1);
  EXPECT_EQ(f.Saved().coins, 2800);  // a run ending now starts the next with the coins unspent
}

// ---- The level-up ----

struct LevelUpCase {
  int level;
  double exp;
  int levelAfter;
  double expAfter;
  int announced;  // the unlock entry, 0 for no dialog
};

void PrintTo(const LevelUpCase& c, std::ostream* os) { *os << "level " << c.level << ", experience " << c.exp; }

class LevelUp : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(LevelUp, RaisesOneLevelAtMostWhenTheExperienceIsAboveTheRequirement) {
  const LevelUpCase& c = GetParam();
  ProgressionField f;
  Game& g = f.g;
  Progress* meter = NewProgress(g);
  Progression(g).saveData.charlevel = c.level;
  Progression(g).saveData.exp = c.exp;
  f.ForgetSave();
  meter->CheckLevelUp();
  EXPECT_EQ(Progression(g).saveData.charlevel, c.levelAfter);
  EXPECT_DOUBLE_EQ(Progression(g).saveData.exp, c.expAfter);
  const std::vector<UnlockDialog*> dialogs = f.Live<UnlockDialog>();
  if (c.announced == 0) {
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(f.Saved().version, 0);  // nothing saved
  } else {
    ASSERT_EQ(dialogs.size(), 1u);
    const UnlockDialog& d = *dialogs[0];
    if (c.announced >= level_1) {
      EXPECT_EQ(d.level->Frame(), LevelRemap[static_cast<size_t>(c.announced - 101)]);
      EXPECT_EQ(d.levelText->Frame(), c.announced - 100);
      EXPECT_EQ(GetCurrentUnlockedLevel(g), c.announced - 100);  // playable from now on
    } else {
      EXPECT_EQ(d.propType->index, c.announced);
    }
    EXPECT_EQ(f.Saved().charlevel, c.levelAfter);
    EXPECT_EQ(meter->group->isVisible, c.levelAfter < 20);
    if (c.levelAfter < 20) {
      EXPECT_DOUBLE_EQ(meter->bar->x, -70 * g.profile.hdmodx);  // a new level starts empty
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelUp,
                         ::testing::Values(LevelUpCase{1, 20, 1, 20, 0},          // exactly the requirement
                                           LevelUpCase{1, 20.1, 2, 0, prop_nails},  // just above it
                                           LevelUpCase{1, 500, 2, 0, prop_nails},   // far above: one level only
                                           LevelUpCase{4, 194.5, 5, 0, level_2}, LevelUpCase{5, 329.01, 6, 0, prop_grenade},
                                           LevelUpCase{16, 4371, 17, 0, level_5},
                                           LevelUpCase{19, 6284.5, 20, 0, prop_bowlingBall},
                                           LevelUpCase{20, 1e6, 20, 1e6, 0}));  // the last level

// ---- The unlock dialog ----

TEST(UnlockDialogTest, AnItemDialogShowsTheItemRocksItAndClosesOnOk) {
  ProgressionField f;
  Game& g = f.g;
  UnlockDialog* d = NewUnlockDialog(g, prop_stuffedCat);
  EXPECT_EQ(f.Plays("chime2.mp3"), 1);
  EXPECT_EQ(d->group->parent(), g.layerUI);
  EXPECT_EQ(d->logo->SetName(), "_Text");
  EXPECT_EQ(d->logo->Frame(), 1);
  EXPECT_EQ(d->bot->SetName(), "_UnlockTile");
  EXPECT_EQ(d->prop->SetName(), "_Prop7Large");
  EXPECT_EQ(*d->name->text, "Stuffed Cat");
  EXPECT_EQ(d->name->font, "_TahomaBold18Blue");
  EXPECT_EQ(*d->desc->text, g.catalogue.Item(prop_stuffedCat).desc);
  EXPECT_EQ(d->desc->font, "_TahomaBold14Dark");
  EXPECT_EQ(d->level, nullptr);
  // The star burst: 14 rainbow stars in the interface layer, above the dialog.
  std::vector<Peff*> bursts = f.Live<Peff>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->particles.size(), 14u);
  // The OK button lies above every layer.
  EXPECT_EQ(d->okbutton->group->parent(), &g.display.Stage());

  // The item, drawn twice its size, bobs upright on its tile.
  EXPECT_DOUBLE_EQ(d->prop->xScale, 2);
  f.Run(7);
  EXPECT_EQ(d->prop->rotation, 0);
  EXPECT_NEAR(d->prop->y, d->propY + std::round(2.5 * g.profile.hdmod * std::sin(5 * g.gtime)), 1e-9);
  EXPECT_NE(d->prop->y, d->propY);

  // A reset of the field or a return to the menu leaves it alone.
  FlushLevel(g);
  for (auto& a : g.actors) a->OnGoToMM();
  f.Run(1);
  ASSERT_FALSE(d->killed);

  Button* ok = d->okbutton;
  const Group* group = d->group;
  f.Tap(*ok->base);
  EXPECT_TRUE(d->killed);
  f.Run(1);
  EXPECT_TRUE(f.Live<UnlockDialog>().empty());
  EXPECT_TRUE(f.Live<Button>().empty());  // the OK button went with it, in the same frame
  EXPECT_EQ(g.layerUI->IndexOf(group), 0);
}

TEST(UnlockDialogTest, AnAreaDialogShowsItsThumbnailAndTitle) {
  for (int area = 2; area <= 5; ++area) {
    ProgressionField f;
    UnlockDialog* d = NewUnlockDialog(f.g, 100 + area);
    EXPECT_EQ(d->logo->Frame(), 5);
    EXPECT_EQ(d->level->SetName(), "_MiniLevel");
    EXPECT_EQ(d->level->Frame(), LevelRemap[static_cast<size_t>(area - 1)]);
    EXPECT_EQ(d->levelText->SetName(), "_LevelText");
    EXPECT_EQ(d->levelText->Frame(), area);
    EXPECT_EQ(d->prop, nullptr);
    EXPECT_EQ(f.Live<Peff>().size(), 1u);
  }
}

TEST(UnlockDialogTest, EveryUnlockFitsItsClipboardOnEveryScreenWithItsStarsWhereTheySpread) {
  for (const DeviceInfo& device : {TestDevice("Android phone", 480, 320), TestDevice(), TestDevice("iPad", 1024, 768),
                                   TestDevice("iPad", 2048, 1536)}) {
    ProgressionField f(device);
    for (const int id : Unlocks) {
      SCOPED_TRACE(device.model + " " + std::to_string(device.screenW) + ", unlock " + std::to_string(id));
      UnlockDialog* d = NewUnlockDialog(f.g, id);
      struct Part {
        const char* name;
        const DisplayObject* o;
      };
      std::vector<Part> parts = {{"heading", d->logo}, {"OK", d->okbutton->group}};
      if (d->level) {
        parts.insert(parts.end(), {{"thumbnail", d->level}, {"title", d->levelText}});
      } else {
        parts.insert(parts.end(), {{"tile", d->bot}, {"name", d->name->group}, {"description", d->desc->group}});
      }
      const Rect clip = ProgressionField::ScreenBox(*d->clipboard);
      for (size_t i = 0; i < parts.size(); ++i) {
        const Rect a = ProgressionField::ScreenBox(*parts[i].o);
        EXPECT_TRUE(a.x >= clip.x && a.y >= clip.y && a.x + a.w <= clip.x + clip.w && a.y + a.h <= clip.y + clip.h)
            << parts[i].name << " leaves the clipboard";
        for (size_t j = i + 1; j < parts.size(); ++j) {
          EXPECT_FALSE(ProgressionField::Overlap(a, ProgressionField::ScreenBox(*parts[j].o)))
              << parts[i].name << " and " << parts[j].name;
        }
      }
      // In the dialog's coordinates, the stars spread over half the thumbnail around its middle,
      // or for an item around the tile's middle, as wide as half the heading and as tall as half
      // the tile: clear of the name below. They lie on the clipboard, under everything else on it.
      auto middle = [](const DisplayObject& o, double& x, double& y, double& hw, double& hh) {
        const Rect b = o.ContentBounds();
        o.LocalTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
        hw = b.w * o.xScale / 2;
        hh = b.h * o.yScale / 2;
      };
      double cx, cy, hw, hh;
      middle(d->level ? *d->level : *d->bot, cx, cy, hw, hh);
      if (!d->level) {
        double lx, ly, lh;
        middle(*d->logo, lx, ly, hw, lh);
        hw *= d->logoScale / d->logo->xScale;  // as wide as the heading once it has bounced in
      }
      const std::vector<Peff*> bursts = f.Live<Peff>();
      ASSERT_FALSE(bursts.empty());
      const Peff* stars = bursts.back();
      ASSERT_EQ(stars->particles.size(), 14u);
      for (const PeffParticle& p : stars->particles) {
        EXPECT_NEAR(p.posx0, cx - hw, 1e-6);
        EXPECT_NEAR(p.posx1, cx + hw, 1e-6);
        EXPECT_NEAR(p.posy0, cy - hh, 1e-6);
        EXPECT_NEAR(p.posy1, cy + hh, 1e-6);
      }
      ASSERT_EQ(stars->group->parent(), d->group);
      // (under them only the turning sunburst)
      EXPECT_EQ(d->group->IndexOf(d->sunburst), d->group->IndexOf(d->clipboard) + 1);
      EXPECT_EQ(d->group->IndexOf(stars->group), d->group->IndexOf(d->clipboard) + 2);
      for (const Part& part : parts) {
        if (part.o->parent() != d->group) continue;
        EXPECT_GT(d->group->IndexOf(part.o), d->group->IndexOf(stars->group)) << part.name;
      }
      UnlockClick(f.g, d);
      f.Run(1);
    }
  }
}

/// The sprites under a display object, with the factor by which each is drawn larger than its
/// texture's pixels: its world scale, less the finer detail its set is drawn in.
void Magnifications(const DisplayObject& o, std::vector<std::pair<std::string, double>>& out) {
  if (!o.isVisible) return;
  if (const auto* s = dynamic_cast<const Sprite*>(&o)) {
    const Affine w = s->WorldTransform();
    out.emplace_back(s->SetName(), std::max(std::hypot(w.a, w.b), std::hypot(w.c, w.d)) / s->Set().detail);
  }
  if (const auto* grp = dynamic_cast<const Group*>(&o))
    for (int i = 1; i <= grp->NumChildren(); ++i) Magnifications(*grp->Child(i), out);
}

TEST(UnlockDialogTest, NoPictureOfAnUnlockIsBlownUpPastItsPixels) {
  for (const DeviceInfo& device : {TestDevice("Android phone", 480, 320), TestDevice(), TestDevice("iPad", 2048, 1536)}) {
    ProgressionField f(device);
    for (const int id : Unlocks) {
      SCOPED_TRACE(device.model + " " + std::to_string(device.screenW) + ", unlock " + std::to_string(id));
      UnlockDialog* d = NewUnlockDialog(f.g, id);
      f.Run(UnlockTitleFrames + 2);  // the heading has bounced in and settled
      std::vector<std::pair<std::string, double>> drawn;
      Magnifications(*d->group, drawn);
      Magnifications(*d->okbutton->group, drawn);
      ASSERT_FALSE(drawn.empty());
      for (const auto& [set, factor] : drawn) EXPECT_LE(factor, 1.2) << set;
      UnlockClick(f.g, d);
      f.Run(1);
    }
  }
}

}  // namespace
