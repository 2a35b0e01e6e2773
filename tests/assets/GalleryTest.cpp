// The sprite gallery: every set of a sheet on some page, nothing outside the content area, the
// animations playing, and plain errors for a sheet or page that is not there.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/TestGame.h"
#include "assets/Gallery.h"
#include "assets/SpriteFactory.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"

namespace {

Gallery* LastGallery(Game& g) {
  for (auto it = g.actors.rbegin(); it != g.actors.rend(); ++it)
    if (auto* gal = dynamic_cast<Gallery*>(it->get())) return gal;
  return nullptr;
}

std::vector<Sprite*> SpritesOf(Group* group) {
  std::vector<Sprite*> out;
  for (int i = 1; i <= group->NumChildren(); ++i)
    if (auto* s = dynamic_cast<Sprite*>(group->Child(i))) out.push_back(s);
  return out;
}

const DeviceInfo Devices[] = {TestDevice("iPhone", 480, 320), TestDevice("iPhone", 1136, 640),
                              TestDevice("iPad", 2048, 1536)};

}  // namespace

// Over all its pages the gallery shows every frame of every numbered set and every animation of
// the sheet, and each picture lies inside the content area, at every resolution.
TEST(Gallery, EveryPictureOnSomePageInsideTheScreen) {
  for (const DeviceInfo& device : Devices) {
    TestGame t(device);
    Game& g = t.g();
    std::string error;
    ASSERT_TRUE(OpenSpriteFactories(g, error)) << error;  // the labels come from the factories' solids sheet
    for (const std::string& sheet : GallerySheets()) {
      SCOPED_TRACE(sheet + g.profile.hdStr);
      ASSERT_TRUE(ShowGallery(g, sheet, 1, error)) << error;
      Gallery* first = LastGallery(g);
      ASSERT_TRUE(first);
      const int pages = first->PageCount();
      const std::vector<SpriteSet> sets = first->Sheet().Sets();  // the gallery goes when its page is done
      std::map<std::string, std::set<int>> shown;
      for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
          ASSERT_TRUE(ShowGallery(g, sheet, page, error)) << error;
        }
        Gallery* gal = LastGallery(g);
        for (Sprite* s : SpritesOf(gal->group)) {
          if (&s->Set() < &gal->Sheet().Sets().front() || &s->Set() > &gal->Sheet().Sets().back()) continue;  // a label
          shown[s->SetName()].insert(s->Frame());
          // The picture's pixels, through the sprite's transform, stay inside the content area.
          const Rect b = s->ContentBounds();
          const Affine w = s->WorldTransform();
          for (double cx : {b.x, b.x + b.w})
            for (double cy : {b.y, b.y + b.h}) {
              double px, py;
              w.Apply(cx, cy, px, py);
              EXPECT_GE(px, -0.5) << s->SetName() << " page " << page;
              EXPECT_LE(px, g.profile.W + 0.5) << s->SetName() << " page " << page;
              EXPECT_GE(py, -0.5) << s->SetName() << " page " << page;
              EXPECT_LE(py, g.profile.H + 0.5) << s->SetName() << " page " << page;
            }
        }
        KillActor(g, gal);
        t.RunFrames(1);
      }
      for (const SpriteSet& set : sets) {
        ASSERT_TRUE(shown.count(set.name)) << set.name << " is on no page";
        if (set.loopCount == 0 || shown[set.name].size() == 1) continue;  // an animation
        EXPECT_EQ(shown[set.name].size(), static_cast<size_t>(set.frameCount)) << set.name;
      }
    }
  }
}

// A play-once animation is shown again every second; a repeating one keeps playing.
TEST(Gallery, AnimationsKeepPlaying) {
  TestGame t;
  Game& g = t.g();
  std::string error;
  ASSERT_TRUE(ShowGallery(g, "solids", 1, error)) << error;
  const int pages = LastGallery(g)->PageCount();
  Sprite* fire = nullptr;
  for (int page = 1; page <= pages && !fire; ++page) {
    if (page > 1) {
      ASSERT_TRUE(ShowGallery(g, "solids", page, error)) << error;
    }
    for (Sprite* s : SpritesOf(LastGallery(g)->group))
      if (s->SetName() == "_FlameAnim") fire = s;
  }
  ASSERT_TRUE(fire);
  t.RunFrames(75);
  EXPECT_TRUE(fire->IsPlaying());

  ASSERT_TRUE(ShowGallery(g, "props", 1, error)) << error;
  Sprite* impact = nullptr;
  for (Sprite* s : SpritesOf(LastGallery(g)->group))
    if (s->SetName() == "_Prop1Effect") impact = s;
  ASSERT_TRUE(impact) << "the rock impact is on the first page";
  t.RunFrames(15);  // the nine frames take 150 ms
  EXPECT_FALSE(impact->IsPlaying());
  EXPECT_EQ(impact->Frame(), impact->FrameCount());
  t.RunFrames(16);
  EXPECT_TRUE(impact->IsPlaying());
}

TEST(Gallery, UnknownSheetOrPageIsAnError) {
  TestGame t;
  Game& g = t.g();
  std::string error;
  ASSERT_TRUE(ShowGallery(g, "solids", 1, error)) << error;
  const int pages = LastGallery(g)->PageCount();
  struct Case {
    std::string sheet;
    int page;
    std::string says;
  } cases[] = {
      {"nonsense", 1, "nonsense"},
      {"solids@2_1", 1, "solids@2_1"},
      {"solids", 0, "not 0"},
      {"solids", pages + 1, "not " + std::to_string(pages + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet + " " + std::to_string(c.page));
    error.clear();
    const size_t actors = g.actors.size();
    EXPECT_FALSE(ShowGallery(g, c.sheet, c.page, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Nothing stays behind but an actor already retired.
    t.RunFrames(1);
    EXPECT_LE(g.actors.size(), actors);
  }
  ASSERT_TRUE(ShowGallery(g, "solids", pages, error)) << error;
}
