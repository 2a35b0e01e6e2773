#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "assets/AssetsState.h"
#include "assets/PictureCache.h"
#include "frame/Constants.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/JsonValue.h"
#include "platform/Rect.h"
#include "tests/traffic/TrafficFixture.h"
#include "traffic/AreaLoader.h"
#include "traffic/CarSpawn.h"
#include "traffic/TrafficDump.h"
#include "traffic/TrafficState.h"

namespace {
std::vector<CarSpawn*> Spawns(Game& g) {
  std::vector<CarSpawn*> out;
  for (auto& a : g.actors)
    if (auto* s = dynamic_cast<CarSpawn*>(a.get()); s && !s->killed) out.push_back(s);
  return out;
}

TEST(CarSpawn, FirstCarHalfASecondToOneAndAHalfAfterAResetThenEveryPointThreeToOnePointSeven) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    TrafficField f(TestDevice(), seed);
    Game& g = f.g;
    CarSpawn* s = NewCarSpawn(g, -100, 150, 0);
    f.t.RunFrames(7);
    FlushLevel(g);
    const double reset = g.gtime;
    EXPECT_GE(s->nextSpawn - reset, 0.5);
    EXPECT_LT(s->nextSpawn - reset, 1.5);

    // Every car leaves in the first frame after its due time, and the next is due 0.3 to 1.7 s
    // after the time it was due (not after the clock).
    double due = s->nextSpawn;
    size_t sent = 0;
    for (int frame = 0; frame < 150; ++frame) {
      f.t.RunFrames(1);
      const size_t now = Traffic(g).cars.size();
      ASSERT_LE(now, sent + 1) << "more than one car in a frame";
      if (now == sent + 1) {
        EXPECT_LT(due, g.gtime);
        EXPECT_GE(due, g.gtime - dt - 1e-9);
        EXPECT_GE(s->nextSpawn - due, 0.3);
        EXPECT_LT(s->nextSpawn - due, 1.7);
        due = s->nextSpawn;
      } else {
        EXPECT_GE(due, g.gtime - 1e-9);
      }
      sent = now;
    }
    EXPECT_GE(sent, 2u);
  }
}

TEST(CarSpawn, NoCarWhileSpawningIsOffAndNoBurstWhenItResumes) {
  TrafficField f;
  Game& g = f.g;
  CarSpawn* s = NewCarSpawn(g, -100, 150, 0);
  FlushLevel(g);
  g.dropped = true;
  g.nextStopSpawningCars = g.gtime;  // off from the next frame on
  f.t.RunFrames(300);
  EXPECT_TRUE(Traffic(g).cars.empty());
  EXPECT_LT(s->nextSpawn, g.gtime);  // long overdue, kept as it was

  FlushLevel(g);
  const double reset = g.gtime;
  int sent = 0;
  for (int frame = 0; frame < 45; ++frame) {
    f.t.RunFrames(1);
    sent = static_cast<int>(Traffic(g).cars.size());
    if (g.gtime - reset <= 0.5) {
      EXPECT_EQ(sent, 0) << "at " << g.gtime - reset;
    }
  }
  EXPECT_GE(sent, 1);
  EXPECT_LE(sent, 2);
}

// A car that a spawn point sends is ticked in the frame that sends it: by the end of that frame
// it has measured its speed and driven one step at its lane's speed, on every profile.
TEST(CarSpawn, ACarSentInATickIsTickedInTheSameFrame) {
  struct Device {
    const char* model;
    int w, h;
  } devices[] = {{"Android", 800, 480}, {"iPhone", 1136, 640}, {"iPad", 1024, 768}, {"iPad", 2048, 1536}};
  for (const Device& d : devices) {
    SCOPED_TRACE(std::string(d.model) + " " + std::to_string(d.w));
    TrafficField f(TestDevice(d.model, d.w, d.h));
    Game& g = f.g;
    LoadLevel(g, 3);
    const auto spawns = Spawns(g);
    std::vector<const Car*> seen;
    for (int frame = 0; frame < 60; ++frame) {
      f.t.RunFrames(1);
      for (const Car* c : Traffic(g).cars) {
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        const CarSpawn* lane = nullptr;
        for (const CarSpawn* s : spawns)
          if (std::fabs(c->group->y - s->y) < 0.5) lane = s;
        ASSERT_NE(lane, nullptr);
        const double speed = 140 * lane->speedMod * g.profile.hdmod;
        // The body keeps its velocity in single precision.
        EXPECT_NEAR(c->speed, speed, speed * 1e-6);
        EXPECT_NEAR(c->distTraveled, speed * dt, speed * dt * 1e-6);
      }
    }
    EXPECT_GE(seen.size(), spawns.size());  // every lane has sent one by 1.5 s
  }
}

TEST(CarSpawn, OnlyTheReturnToTheMenuRetiresSpawnPoints) {
  TrafficField f;
  LoadLevel(f.g, 1);
  FlushLevel(f.g);
  f.t.RunFrames(2);
  EXPECT_EQ(Spawns(f.g).size(), 2u);
  for (auto& a : f.g.actors) a->OnGoToMM();
  f.t.RunFrames(1);
  EXPECT_TRUE(Spawns(f.g).empty());
}

struct LaneRow {
  double y, heading, speed;  // base units; speed in base units per second
};
struct AreaRow {
  int area, layout;
  std::vector<LaneRow> lanes;
};
const std::vector<AreaRow>& Areas() {
  static const std::vector<AreaRow> rows = {
      {1, 4, {{132, 0, 154}, {111, 180, 154}}},
      {2, 1, {{77, 0, 161}, {138, 0, 161}, {59, 180, 161}, {118, 180, 161}}},
      {3, 3, {{81, 0, 154}, {140, 0, 196}, {192, 0, 168}, {60, 180, 182}, {120, 180, 224}, {174, 180, 154}}},
      {4, 5, {{143, 0, 161}, {164, 0, 203}, {69, 180, 175}, {93, 180, 189}, {116, 180, 161}}},
      {5, 2,
       {{141, 0, 228.62}, {164, 0, 200.62}, {187, 0, 172.62}, {53, 180, 242.62}, {76, 180, 200.62},
        {100, 180, 214.62}}},
  };
  return rows;
}

TEST(LoadLevel, LanesPositionsAndSpeedsOfEveryAreaOnEveryProfile) {
  // x follows hdmod (the same -210 and 1176 on 960 and 1024 wide areas), y the height factor.
  struct Device {
    const char* model;
    int w, h;
    double hdmod, hdmody;
    const char* background;  // suffix of the area pictures, never beyond the 2.1 variant
  } devices[] = {{"iPhone", 960, 640, 2.1, 2.0, "@2_1"},
                 {"iPhone", 1136, 640, 2.1, 2.0, "@2_1"},
                 {"iPad", 1024, 768, 2.1, 2.4, "@2_1"},
                 {"iPad", 2048, 1536, 4.2, 4.8, "@2_1"},
                 {"Android", 800, 480, 1, 1, ""}};
  for (const Device& d : devices) {
    for (const AreaRow& row : Areas()) {
      TrafficField f(TestDevice(d.model, d.w, d.h));
      Game& g = f.g;
      ASSERT_DOUBLE_EQ(g.profile.hdmod, d.hdmod);
      EXPECT_EQ(AreaOf(row.area).layout, row.layout) << "area " << row.area;
      EXPECT_EQ(LevelBackgroundName(g, row.layout),
                "level" + std::to_string(row.layout) + d.background + ".png");
      LoadLevel(g, row.area);
      EXPECT_EQ(g.CurrentLevel, row.area);
      const auto spawns = Spawns(g);
      ASSERT_EQ(spawns.size(), row.lanes.size()) << "area " << row.area;
      for (size_t i = 0; i < spawns.size(); ++i) {
        const LaneRow& lane = row.lanes[i];
        const CarSpawn& s = *spawns[i];
        EXPECT_NEAR(s.x, (lane.heading == 0 ? -100 : 560) * d.hdmod, 1e-9);
        EXPECT_NEAR(s.y, lane.y * d.hdmody, 1e-9);
        EXPECT_EQ(s.dir, lane.heading);
        EXPECT_NEAR(140 * s.speedMod, lane.speed, 1e-9) << "area " << row.area << " lane " << i + 1;
      }
    }
  }
}

TEST(LoadLevel, CarsLeaveAtTheLaneSpeedAlongTheLane) {
  TrafficField f;
  Game& g = f.g;
  LoadLevel(g, 5);
  f.t.RunFrames(60);  // every lane has sent its first car by 1.5 s
  const auto spawns = Spawns(g);
  for (const CarSpawn* s : spawns) {
    const Car* first = nullptr;
    for (const Car* c : Traffic(g).cars)
      if (!first && std::fabs(c->group->y - s->y) < 0.5) first = c;
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->speed, CarLaunchSpeed * s->speedMod * g.profile.hdmod, 1e-3);
    EXPECT_NEAR(first->group->rotation, s->dir, 1e-3);
  }
}

TEST(LoadLevel, BackgroundCoversTheVisibleScreen) {
  TrafficField f(TestDevice("iPhone", 1136, 640));
  Game& g = f.g;
  const std::filesystem::path picture = std::filesystem::path(g.dataDir) / LevelBackgroundName(g, 4);
  ASSERT_TRUE(std::filesystem::exists(picture)) << "missing " << picture;
  LoadLevel(g, 1);
  ASSERT_NE(Traffic(g).bg, nullptr);
  EXPECT_EQ(Traffic(g).bg->parent(), g.layerBG);
  // The picture itself, the first piece of the background, lies where the lanes expect it.
  const auto* bg = dynamic_cast<const Group*>(Traffic(g).bg);
  ASSERT_NE(bg, nullptr);
  const DisplayObject* shown = bg->Child(1);
  const ScreenRect& screen = g.profile.screen;
  EXPECT_DOUBLE_EQ(shown->x, screen.x0);
  EXPECT_DOUBLE_EQ(shown->y, screen.y0);
  EXPECT_NEAR(shown->Height() * shown->yScale, screen.height, 1e-9);
  EXPECT_NEAR(shown->xScale, std::max(1.0, screen.width / shown->Width()) + 0.1, 1e-12);
  EXPECT_GE(shown->Width() * shown->xScale, screen.width);

  // A second area replaces the background rather than piling another on.
  LoadLevel(g, 2);
  f.t.RunFrames(1);
  EXPECT_EQ(g.layerBG->NumChildren(), 1);
  EXPECT_EQ(LevelBackgroundName(g, 1), "level1@2_1.png");
}

// A full-screen picture stays while an image shows it, hidden or not, and goes once none does:
// the area left for another takes its background along, and a picture asked for again is read
// again from its file.
TEST(LoadLevel, AnAreaLeftTakesItsPictureAlongAndAShownPictureStays) {
  TrafficField f(TestDevice("iPad", 2048, 1536));
  Game& g = f.g;
  const std::string first = LevelBackgroundName(g, AreaOf(1).layout), second = LevelBackgroundName(g, AreaOf(2).layout);
  ASSERT_NE(first, second);
  Group* hidden = g.display.NewGroup();
  const Texture* kept = LoadPicture(g, "clipboard" + g.profile.hdStr + ".png");
  ASSERT_NE(kept, nullptr);
  Image* keptImage = g.display.NewImage(*kept, hidden);
  hidden->isVisible = false;
  LoadLevel(g, 1);
  f.t.RunFrames(2);
  EXPECT_TRUE(Assets(g).textures.count(first));
  LoadLevel(g, 2);
  f.t.RunFrames(2);
  EXPECT_FALSE(Assets(g).textures.count(first)) << "the first area's picture is still kept";
  EXPECT_TRUE(Assets(g).textures.count(second));
  ASSERT_TRUE(Assets(g).textures.count("clipboard" + g.profile.hdStr + ".png")) << "a hidden image's picture went";
  EXPECT_EQ(Assets(g).textures["clipboard" + g.profile.hdStr + ".png"].get(), kept);
  keptImage->RemoveSelf();
  ForgetUnshownPictures(g);
  EXPECT_FALSE(Assets(g).textures.count("clipboard" + g.profile.hdStr + ".png"));
  // Back in the first area its picture is read again and drawn.
  LoadLevel(g, 1);
  f.t.RunFrames(2);
  EXPECT_TRUE(Assets(g).textures.count(first));
  EXPECT_FALSE(Assets(g).textures.count(second));
}

/// The drawn extent of one piece of the background (its reference point at its top-left corner).
Rect Extent(const DisplayObject& piece) {
  const double x1 = piece.x + piece.Width() * piece.xScale, y1 = piece.y + piece.Height() * piece.yScale;
  return Rect{std::min(piece.x, x1), std::min(piece.y, y1), std::fabs(x1 - piece.x), std::fabs(y1 - piece.y)};
}

TEST(LoadLevel, TheBackgroundStillCoversTheScreenShakenAsFarAsAShakeReaches) {
  // The playing layers move up to ShakeReach × hdmod either way; every point of the visible screen
  // grown by that much on each side lies on some piece of the background, in every area and on
  // phones, tablets and a screen wider than its content.
  for (const DeviceInfo& device : {TestDevice("iPhone", 480, 320), TestDevice("iPhone", 1136, 640),
                                   TestDevice("iPad", 2048, 1536), TestDevice("Kindle Fire", 1024, 600)}) {
    TrafficField f(device);
    Game& g = f.g;
    const ScreenRect& screen = g.profile.screen;
    const double reach = ShakeReach * g.profile.hdmod;
    for (int area = 1; area <= 5; ++area) {
      SCOPED_TRACE(device.model + " " + std::to_string(device.screenW) + " area " + std::to_string(area));
      LoadLevel(g, area);
      const auto* bg = dynamic_cast<const Group*>(Traffic(g).bg);
      ASSERT_NE(bg, nullptr);
      std::vector<Rect> pieces;
      for (int i = 1; i <= bg->NumChildren(); ++i) pieces.push_back(Extent(*bg->Child(i)));
      const auto covered = [&](double x, double y) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const Rect& r) { return r.Contains(x, y); });
      };
      // The band from the shaken edge inwards past the screen's own edge, every content unit or so.
      const double left = screen.x0 - reach, right = screen.x1 + reach, top = screen.y0 - reach,
                   bottom = screen.y1 + reach, depth = 2 * reach + 2, step = 0.97;
      int holes = 0;
      for (double y = top; y <= bottom; y += step) {
        const bool across = y < top + depth || y > bottom - depth;
        for (double x = left; x <= right; x += step) {
          if (!across && x > left + depth && x < right - depth) x = right - depth;  // the middle is the picture's
          if (!covered(x, y)) ++holes;
        }
        if (!covered(right, y)) ++holes;
      }
      for (double x = left; x <= right; x += step)
        for (double y : {top, bottom})
          if (!covered(x, y)) ++holes;
      EXPECT_EQ(holes, 0);
    }
  }
}

TEST(LoadLevel, SpawnHeightsLieOnTheDrawnLanes) {
  const std::filesystem::path lanesFile = std::filesystem::path(ZIBB_DATA_DIR) / "lanes.json";
  ASSERT_TRUE(std::filesystem::exists(lanesFile)) << "missing " << lanesFile;
  std::ifstream in(lanesFile);
  std::stringstream text;
  text << in.rdbuf();
  JsonValue doc;
  std::string error;
  ASSERT_TRUE(JsonValue::Parse(text.str(), doc, error)) << error;
  for (int area = 1; area <= 5; ++area) {
    const ::AreaRow& def = AreaOf(area);
    const JsonValue& lanes = doc["layouts"][std::to_string(def.layout)];
    ASSERT_EQ(lanes.Size(), def.Lanes().size()) << "area " << area;
    for (const LaneDef& lane : def.Lanes()) {
      bool onALane = false;
      for (size_t i = 0; i < lanes.Size(); ++i) {
        if (std::fabs(lanes[i][0].AsNumber() - lane.y) <= 2 && lanes[i][1].AsNumber() == lane.heading) onALane = true;
      }
      EXPECT_TRUE(onALane) << "area " << area << " y " << lane.y;
    }
  }
}

TEST(LoadLevel, OutsideTheFiveAreasNothingStarts) {
  TrafficField f;
  LoadLevel(f.g, 0);
  LoadLevel(f.g, 6);
  EXPECT_TRUE(Spawns(f.g).empty());
  EXPECT_EQ(f.g.CurrentLevel, 0);
}

TEST(StateDump, ListsTheCarsAndTheLanes) {
  TrafficField f;
  LoadLevel(f.g, 1);
  Car* c = f.MakeCar(321, 123, 0, 0);
  c->TakeDamage(200);
  JsonValue s = JsonValue::Object();
  DumpTraffic(f.g, s);
  ASSERT_EQ(s["cars"].Size(), 1u);
  EXPECT_DOUBLE_EQ(s["cars"][0]["x"].AsNumber(), 321);
  EXPECT_DOUBLE_EQ(s["cars"][0]["y"].AsNumber(), 123);
  EXPECT_DOUBLE_EQ(s["cars"][0]["health"].AsNumber(), 100);
  EXPECT_TRUE(s["cars"][0]["smoke"].AsBool());
  EXPECT_EQ(s["lanes"].Size(), 2u);
}
}  // namespace
