// The notice that progress is not being saved: up, over everything, while saves fail or are held
// back; gone with the first save that is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FrameRate.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"
#include "screens/SaveNotice.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Splash.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ScreenBox.h"
#include "widgets/UICharText.h"

namespace fs = std::filesystem;

namespace {

// Returns the first SaveNotice among the game's actors, found by its dynamic type, or null when
// there is none. Only the first test checks for null; the other two use the result directly.
SaveNotice* NoticeOf(Game& g) {
  for (const auto& a : g.actors) {
    if (auto* n = dynamic_cast<SaveNotice*>(a.get())) return n;
  }
  return nullptr;
}

bool OnTop(Game& g, const SaveNotice& n) {
  const Group& stage = g.display.Stage();
  return stage.Child(stage.NumChildren()) == n.group;
}

TEST(SaveNotice, ShowsOverEverythingWhileSavesFailAndGoesWithTheFirstGoodSave) {
  for (const DeviceInfo& device : {TestDevice(), TestDevice("iPad", 2048, 1536), TestDevice("Android phone", 480, 320)}) {
    SCOPED_TRACE(device.model);
    ScreensGame f(device);
    Game& g = f.g;
    SaveNotice* n = NoticeOf(g);
    ASSERT_NE(n, nullptr);
    f.PastSplash();
    f.StartArea(1);  // the round's shop opens
    ASSERT_EQ(Screens(g).OnShow(g), ShownScreen::shop);
    SaveGame(g);
    f.t.RunFrames(1);
    EXPECT_FALSE(n->Shown());

    const fs::path file = g.docs.PathOf(SlotFileName(SaveFileSlot));
    fs::remove(file);
    fs::create_directory(file);  // no save can be renamed over it
    ::testing::internal::CaptureStderr();
    SaveGame(g);
    ::testing::internal::GetCapturedStderr();
    g.display.NewGroup();  // something made later, over the notice
    f.t.RunFrames(1);
    EXPECT_TRUE(n->Shown());
    EXPECT_TRUE(OnTop(g, *n));
    EXPECT_EQ(n->text->text.value_or(""), "Progress is not*being saved");
    // Over the shop's clipboard the badge tells alone; the line waits for room, however long.
    f.t.RunFrames(static_cast<int>((SaveNoticeLineSeconds + 1) * FramesPerSecond));
    EXPECT_FALSE(n->LineShown());
    Screens(g).Close(ShownScreen::shop);  // the shop put away: the round in play
    f.t.RunFrames(1);
    // Small, at the top right of the screen, under the corner's button.
    const ScreenRect& screen = g.profile.screen;
    const Rect box = ScreenBox(*n->group);
    EXPECT_GT(box.x, screen.x0 + screen.width / 2);
    EXPECT_LE(box.x + box.w, screen.x1);
    EXPECT_GE(box.y, screen.y0);
    EXPECT_GE(ScreenBox(*n->badge).y, screen.y0 + (SaveNoticeFromTop - SaveNoticePopGrowth * SaveNoticeBadgeRadius) * g.profile.hdmody);
    EXPECT_LT(box.y + box.h, screen.y0 + screen.height / 3);
    // The line is read, then folds into the badge, which stays as long as saves fail.
    EXPECT_TRUE(n->LineShown());
    f.t.RunFrames(static_cast<int>((SaveNoticeLineSeconds - 0.5) * FramesPerSecond));
    EXPECT_TRUE(n->LineShown());
    f.t.RunFrames(static_cast<int>((SaveNoticeFoldSeconds + 0.6) * FramesPerSecond));
    EXPECT_TRUE(n->Shown());
    EXPECT_FALSE(n->LineShown());
    const Rect badge = ScreenBox(*n->badge);  // all that is left
    EXPECT_TRUE(Inside(ScreenBox(*n->group), badge));

    fs::remove(file);
    ::testing::internal::CaptureStdout();
    SaveGame(g);
    ::testing::internal::GetCapturedStdout();
    f.t.RunFrames(1);
    EXPECT_FALSE(n->Shown());

    // Failing again is news again: the line shows anew.
    Progression(g).savesFailing = true;
    f.t.RunFrames(1);
    EXPECT_TRUE(n->LineShown());
    Progression(g).savesFailing = false;
  }
}

TEST(SaveNotice, OnTheSplashItStandsAtTheTopClearOfEverySplashPictureThenGoesBackToTheCorner) {
  for (const DeviceInfo& device : {TestDevice(), TestDevice("iPad", 2048, 1536), TestDevice("Android phone", 480, 320)}) {
    SCOPED_TRACE(device.model);
    ScreensGame f(device);
    Game& g = f.g;
    Progression(g).savesFailing = true;
    LoadSplash(g);
    f.t.RunFrames(1);
    const SaveNotice* n = NoticeOf(g);
    ASSERT_TRUE(n->Shown());
    const Rect box = ScreenBox(*n->group);
    const ScreenRect& screen = g.profile.screen;
    EXPECT_GE(box.y, screen.y0);
    EXPECT_LT(box.y + box.h, screen.y0 + screen.height / 4);
    const Splash* splash = Screens(g).splash.Get(g);
    ASSERT_NE(splash, nullptr);
    for (int i = 1; i <= splash->group->NumChildren(); ++i) {
      const DisplayObject* part = splash->group->Child(i);
      // The background and the traffic lie under everything; the pictures on them must stay clear.
      if (part == splash->group->Child(1) || !part->isVisible) continue;
      const Rect other = ScreenBox(*part);
      if (other.w >= screen.width) continue;
      EXPECT_FALSE(Overlap(box, other)) << "splash part " << i;
    }
    f.PastSplash();
    f.t.RunFrames(1);
    EXPECT_LT(ScreenBox(*n->group).y, screen.y0 + screen.height / 3);
    EXPECT_GT(ScreenBox(*n->group).x, screen.x0 + screen.width / 2);
  }
}

TEST(SaveNotice, ShowsFromStartUpWhenAnUnusableFileCannotBeKeptAside) {
  ScreensGame f;
  Game& g = f.g;
  const fs::path file = g.docs.PathOf(SlotFileName(SaveFileSlot));
  // Takes every name a damaged save could be kept under: the bare suffix for n = 1, then the
  // suffix with ".2", ".3" and so on up to MaxSavesKeptAside.
  for (int n = 1; n <= MaxSavesKeptAside; ++n) {
    std::ofstream(file.string() + DamagedSaveSuffix + (n == 1 ? "" : "." + std::to_string(n))) << "older";
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // LoadSaveData reads it.
  std::ofstream(file) << "damaged";
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  LoadSaveData(g);
  ::testing::internal::GetCapturedStdout();
  ::testing::internal::GetCapturedStderr();
  f.t.RunFrames(1);
  EXPECT_TRUE(NoticeOf(g)->Shown());
}

}  // namespace
