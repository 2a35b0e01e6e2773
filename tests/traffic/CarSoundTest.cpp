// What a car plays: crashes, bounces, thuds, the bumper, tire pops, screeches and catching fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Sound.h"
#include "platform/RecordingMixer.h"
#include "tests/traffic/TrafficFixture.h"

namespace {
class CarSound : public ::testing::Test {
 protected:
  RecordingMixer* mixer = nullptr;
  TestGame t{TestDevice(), 3, Recorder(mixer), GameAssembly{.art = true, .sounds = true}};
  Game& g = t.g();

  void SetUp() override {
    InitSolids(g);
    // Effects play once the music holds channel 1.
    PlayTrack1(g);
    PlayTrack2(g);
    Wait(1);  // past the rate limits' start
  }
  /// The stems of the files played since the last call ("hit2.mp3" gives "hit"), in order.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const RecordedPlay& p : mixer->Plays()) {
      std::string stem = p.file.substr(0, p.file.find('.'));
      while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
      out.push_back(stem);
    }
    mixer->ClearPlays();
    return out;
  }
  Car* Slow() { return NewCar(g, 500, 300, 0, 0); }
  /// Frames as the main loop runs them (the mixer's clock included), forgetting what they played.
  void Wait(int frames) {
    t.RunFrames(frames);
    mixer->ClearPlays();
  }
};

using Stems = std::vector<std::string>;

TEST_F(CarSound, CollisionSoundsByPartyAndSpeed) {
  struct Case {
    const char* what;
    Party party;
    double s;
    Stems sounds;
  } cases[] = {
      {"beach ball at 50", Party(BodyKind::BeachBall), 50, {}},
      {"beach ball above 50", Party(BodyKind::BeachBall), 51, {"bounce"}},
      {"bowling ball at 1", Party(BodyKind::BowlingBall), 1, {}},
      {"bowling ball above 50", Party(BodyKind::BowlingBall), 51, {"thud"}},
      {"tennis ball above 50", Party(BodyKind::TennisBall), 51, {"thud"}},
      {"bumper at 50", Party(BodyKind::Bumper), 50, {}},
      {"bumper above 50", Party(BodyKind::Bumper), 51, {"pinball"}},
      {"car at 100", Party(BodyKind::Car), 100, {}},
      {"television fast", Party(), 400, {}},
  };
  for (Case& c : cases) {
    Car* car = Slow();
    car->OnCollision(c.s * g.profile.hdmod, &c.party);
    EXPECT_EQ(Played(), c.sounds) << c.what;
    KillActor(g, car);  // the next car takes its place
    Wait(10);            // past every rate limit
  }
}

TEST_F(CarSound, CarCrashVolumeFollowsTheImpactSpeed) {
  int glass = 0;
  for (int i = 0; i < 24; ++i) {
    Car* car = Slow();
    Party other(BodyKind::Car);
    car->OnCollision(275 * g.profile.hdmod, &other);
    const auto& plays = mixer->Plays();
    ASSERT_GE(plays.size(), 1u) << "crash " << i;
    EXPECT_EQ(plays[0].file.substr(0, 3), "hit");
    EXPECT_NEAR(plays[0].Volume(), 0.55, 1e-9);
    if (plays.size() == 2) ++glass;
    ASSERT_LE(plays.size(), 2u);
    mixer->ClearPlays();
    KillActor(g, car);
    Wait(100);  // until the crash has faded and its channel is free again
  }
  // Breaking glass comes with about a quarter of the crashes.
  EXPECT_GE(glass, 1);
  EXPECT_LE(glass, 14);
}

TEST_F(CarSound, ASoftCrashPlaysAtTheAudibleFloorAndALoudOneAtFullVolume) {
  struct Case {
    double speed, volume;
  } cases[] = {{101, CrashAudibleVolume}, {150, CrashAudibleVolume}, {275, 0.55}, {450, 1}, {900, 1}};
  for (const Case& c : cases) {
    Car* car = Slow();
    Party other(BodyKind::Car);
    car->OnCollision(c.speed * g.profile.hdmod, &other);
    const auto& plays = mixer->Plays();
    ASSERT_GE(plays.size(), 1u) << c.speed;
    EXPECT_NEAR(plays[0].Volume(), c.volume, 1e-9) << c.speed;
    mixer->ClearPlays();
    KillActor(g, car);
    Wait(100);
  }
}

TEST_F(CarSound, PopTiresScreechesOnlyAFastCar) {
  Car* slow = NewCar(g, 500, 200, 0, 100 * g.profile.hdmod);
  slow->PopTires();
  EXPECT_EQ(Played(), Stems{"tirepop"});
  slow->PopTires();
  EXPECT_EQ(Played(), Stems{});

  Wait(10);
  Car* fast = NewCar(g, 500, 400, 0, 101 * g.profile.hdmod);
  fast->PopTires();
  EXPECT_EQ(Played(), (Stems{"tirepop", "tire"}));
}

TEST_F(CarSound, ACarIsHeardWhereItIsOnScreen) {
  // Across the visible screen from edge to edge, and no wider beyond it.
  const ScreenRect& screen = g.profile.screen;
  struct Case {
    double x, pan;
  } cases[] = {{screen.x0 - 100, -EffectPanWidth}, {screen.x0, -EffectPanWidth},
               {screen.centerx - screen.width / 4, -EffectPanWidth / 2}, {screen.centerx, 0},
               {screen.x1, EffectPanWidth}, {screen.x1 + 100, EffectPanWidth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Car* car = NewCar(g, c.x, 300, 0, 0);
    Party other(BodyKind::Car);
    car->OnCollision(300 * g.profile.hdmod, &other);
    car->PopTires();
    const auto& plays = mixer->Plays();
    ASSERT_GE(plays.size(), 2u);
    for (const RecordedPlay& p : plays) EXPECT_NEAR(p.pan, c.pan, 1e-9) << p.file;
    mixer->ClearPlays();
    KillActor(g, car);
    Wait(100);
  }
}

TEST_F(CarSound, AScreechFollowsTheCarsSpeed) {
  struct Case {
    double speed, volume;
  } cases[] = {{101, TireQuietVolume + (1 - TireQuietVolume) * 0.01}, {150, (TireQuietVolume + 1) / 2},
               {TireLoudSpeed, 1}, {400, 1}};
  for (const Case& c : cases) {
    Car* car = NewCar(g, 500, 300, 0, c.speed * g.profile.hdmod);
    car->Craze(1);
    const auto& plays = mixer->Plays();
    ASSERT_EQ(plays.size(), 1u) << c.speed;
    EXPECT_NEAR(plays[0].Volume(), c.volume, 1e-9) << c.speed;
    mixer->ClearPlays();
    KillActor(g, car);
    Wait(100);
  }
}

TEST_F(CarSound, CatchingFirePlaysOnce) {
  Car* car = Slow();
  car->TakeDamage(290);
  EXPECT_EQ(Played(), Stems{"flame"});
  car->TakeDamage(5);
  car->Ignite(50);
  EXPECT_EQ(Played(), Stems{});
}
}  // namespace
