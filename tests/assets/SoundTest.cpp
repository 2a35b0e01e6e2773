// The sound module over the recording mixer: the channel rule, the rate limits, the music
// switch, the ambience ramp, missing files and the groups' random picks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "frame/AudioRamps.h"
#include "platform/RecordingMixer.h"
#include "tests/support/TestGame.h"

namespace {

// Fixture for the tests that use the full data folder. Each test gets its own game and mixer with
// the sounds loaded but neither track started, so a test that expects effects to be heard must
// call StartTracks first.
class SoundTest : public ::testing::Test {
 protected:
  // Must stay declared above t: members are initialised in order, so the null is written first and
  // the recorder's pointer is filled in while t is built. Declared below t, the null would
  // overwrite it.
  RecordingMixer* mixer = nullptr;
  TestGame t{TestDevice(), 7, Recorder(mixer)};
  Game& g = t.g();

  void SetUp() override { LoadSounds(g); }
  // The order decides the channels: the music takes 1 and the ambience 2. Both count as plays,
  // which is why totals in the tests start from 2.
  void StartTracks() {
    PlayTrack1(g);
    PlayTrack2(g);
  }
  /// Lets every one-shot end.
  void Drain() {
    // Advances the mixer alone and runs no game frame. The two tracks loop, so they keep their
    // channels.
    for (int i = 0; i < 60; ++i) mixer->Update();
  }
  size_t Plays() const { return mixer->Plays().size(); }
  // Needs at least one recorded play. After a dropped request it still returns the play before, so
  // check the count or be sure that a channel is free.
  const RecordedPlay& Last() const { return mixer->Plays().back(); }
};

TEST_F(SoundTest, NoEffectBeforeTheMusicHoldsChannelOne) {
  // A single sound, a group and a rate-limited play all fall under the same rule. They are
  // dropped, not queued, so the tracks below are still plays 0 and 1.
  PlaySound(g, Assets(g).sound.snd_bip);
  PlaySound(g, Assets(g).sound.arrBoom);
  PlayHitSound(g);
  EXPECT_EQ(Plays(), 0u);

  StartTracks();
  ASSERT_EQ(Plays(), 2u);
  EXPECT_EQ(mixer->Plays()[0].channel, 1);
  EXPECT_EQ(mixer->Plays()[0].file, "track1.mp3");
  EXPECT_EQ(mixer->Plays()[0].loops, -1);
  EXPECT_EQ(mixer->Plays()[1].channel, 2);
  EXPECT_EQ(mixer->Plays()[1].file, "ambience1.mp3");
  EXPECT_EQ(mixer->Plays()[1].loops, -1);
  EXPECT_DOUBLE_EQ(mixer->Plays()[1].volume, 0);  // silent from its first sample
  EXPECT_TRUE(mixer->Plays()[1].volumes.empty());
  EXPECT_EQ(g.audio.track1Chan, 1);
  EXPECT_EQ(g.audio.track2Chan, 2);

  // Several effects in one frame each take the next free channel, at their own volume.
  PlaySound(g, Assets(g).sound.snd_startup);
  PlaySound(g, Assets(g).sound.snd_bip, 0.3);
  ASSERT_EQ(Plays(), 4u);
  EXPECT_EQ(mixer->Plays()[2].channel, 3);
  EXPECT_EQ(mixer->Plays()[2].file, "startup.mp3");
  EXPECT_EQ(mixer->Plays()[2].loops, 0);
  EXPECT_DOUBLE_EQ(mixer->Plays()[2].Volume(), 1);
  EXPECT_EQ(mixer->Plays()[3].channel, 4);
  EXPECT_DOUBLE_EQ(mixer->Plays()[3].volume, 0.3);  // the volume is in place when the sound starts
}

TEST_F(SoundTest, EveryChannelBusyDropsTheRequest) {
  StartTracks();
  // Starts at 3 because the tracks already hold 1 and 2.
  for (int c = 3; c <= mixer->ChannelCount(); ++c) mixer->SetBusy(c, true);
  // Channels count from 1, which leaves 0 to mean that none is free.
  EXPECT_EQ(FindChannel(g), 0);
  PlaySound(g, Assets(g).sound.snd_pot);
  EXPECT_EQ(Plays(), 2u);
  mixer->SetBusy(9, false);
  EXPECT_EQ(FindChannel(g), 9);
  PlaySound(g, Assets(g).sound.snd_pot);
  EXPECT_EQ(Last().channel, 9);
}

// One rate-limited function and what to expect of it. The gap is in seconds. Default arguments are
// lost through a function pointer, so calls through play must pass both volume and pan.
struct RateLimit {
  const char* name;
  void (*play)(Game&, double, double);
  double gap;
  const char* prefix;  // the files of its group
};
const RateLimit RateLimits[] = {
    {"hit", PlayHitSound, 0.2, "hit"},
    {"tire", PlayTireSound, 0.25, "tire"},
    {"pinball", PlayPinball, 0.1, "pinball"},
};

TEST_F(SoundTest, RateLimitedPlaysKeepTheirGap) {
  StartTracks();
  for (const RateLimit& r : RateLimits) {
    SCOPED_TRACE(r.name);
    const size_t before = Plays();
    // Two effects are heard per entry, so before is 2, 4 and 6 and the clock starts at 12, 14 and
    // 16. Those 2 s steps are far longer than the longest gap, 0.25 s, so no entry can block the
    // next.
    const double t0 = g.gtime = 10 + before;  // each its own stretch of time
    r.play(g, 0.55, -0.3);
    ASSERT_EQ(Plays(), before + 1);
    // Searching backwards from position 0 can only match at the start of the name, so this is a
    // prefix test.
    EXPECT_EQ(Last().file.rfind(r.prefix, 0), 0u) << Last().file;
    EXPECT_DOUBLE_EQ(Last().Volume(), 0.55);
    EXPECT_DOUBLE_EQ(Last().pan, -0.3);
    g.gtime = t0 + r.gap / 2;
    r.play(g, 1, 0);
    EXPECT_EQ(Plays(), before + 1);
    g.gtime = t0 + r.gap;  // the stamp must be strictly earlier than the clock
    r.play(g, 1, 0);
    EXPECT_EQ(Plays(), before + 1);
    // For the hit sound that makes 12 heard, 12.1 and 12.2 dropped, and one frame after 12.2 heard
    // again.
    g.gtime = t0 + r.gap + FrameSeconds;
    r.play(g, 1, 0);
    EXPECT_EQ(Plays(), before + 2);
  }
}

TEST_F(SoundTest, ADroppedCrashDoesNotPushTheGapOn) {
  // A crash 0.1 s after another is dropped, and the gap still ends 0.2 s after the first one.
  StartTracks();
  g.gtime = 5;
  PlayHitSound(g, 1);
  g.gtime = 5.1;
  PlayHitSound(g, 1);
  EXPECT_EQ(Plays(), 3u);
  // 0.25 s after the crash that was heard but only 0.15 s after the dropped one. Had the dropped
  // one moved the stamp, this would be silent too.
  g.gtime = 5.25;
  PlayHitSound(g, 1);
  EXPECT_EQ(Plays(), 4u);
}

// Unlike a request dropped by the rate limit, one that passes the limit but finds no channel does
// move the stamp.
TEST_F(SoundTest, StampAdvancesWhenNoChannelIsFree) {
  StartTracks();
  for (int c = 3; c <= mixer->ChannelCount(); ++c) mixer->SetBusy(c, true);
  g.gtime = 3;
  PlayTireSound(g, 1);
  EXPECT_EQ(Plays(), 2u);
  // With the channels free again, only the stamp from 3.0 can stop the next request: 3.2 is 0.2 s
  // later, inside the tire gap of 0.25 s.
  for (int c = 3; c <= mixer->ChannelCount(); ++c) mixer->SetBusy(c, false);
  g.gtime = 3.2;
  PlayTireSound(g, 1);
  EXPECT_EQ(Plays(), 2u);  // still blocked by the dropped one
  // 0.3 s after the stamp at 3.0 but only 0.1 s after the request at 3.2, so it is heard only
  // because that request left the stamp alone.
  g.gtime = 3.3;
  PlayTireSound(g, 1);
  EXPECT_EQ(Plays(), 3u);
}

TEST_F(SoundTest, MutedMusicKeepsItsChannelAndEffectsStillPlay) {
  StartTracks();
  t.RunFrames(1);
  EXPECT_DOUBLE_EQ(mixer->Volume(1), 0.4);
  ToggleMusic(g, false);
  EXPECT_DOUBLE_EQ(mixer->Volume(1), 0.4);  // takes effect at the next frame
  t.RunFrames(1);
  EXPECT_DOUBLE_EQ(mixer->Volume(1), 0);
  // Muting sets the volume to 0 and does not stop the track. If channel 1 were released, the
  // effects below would no longer land on 3 and 4.
  EXPECT_TRUE(mixer->Busy(1));
  PlaySound(g, Assets(g).sound.snd_clickdown);
  PlaySound(g, Assets(g).sound.arrBip);
  ASSERT_EQ(Plays(), 4u);
  EXPECT_EQ(mixer->Plays()[2].channel, 3);
  EXPECT_EQ(mixer->Plays()[3].channel, 4);
  ToggleMusic(g, true);
  t.RunFrames(1);
  EXPECT_DOUBLE_EQ(mixer->Volume(1), 0.4);
  EXPECT_DOUBLE_EQ(mixer->Plays()[0].volume, 0.4);  // never louder, even before the first frame
  // Three frames ran but only two changes are listed, the mute and the return. The first frame set
  // the 0.4 the track had started with, which adds no entry.
  EXPECT_EQ(mixer->Plays()[0].volumes, (std::vector<double>{0, 0.4}));
}

TEST_F(SoundTest, AmbienceRampsUpInTwoAndAHalfSecondsAndReversesFromWhereItStands) {
  StartTracks();
  FadeTrafficNoises(g, true);
  // At 30 frames a second the ramp rises by 0.4 a second: 2.4 s gives 0.96, and four more frames
  // would give 1.013, which is cut to 1.
  t.RunFrames(72);  // 2.4 s
  EXPECT_NEAR(mixer->Volume(2), 0.96, 1e-9);
  t.RunFrames(4);  // 2.53 s
  EXPECT_DOUBLE_EQ(mixer->Volume(2), 1);
  t.RunFrames(30);
  EXPECT_DOUBLE_EQ(g.audio.track2Volume, 1);  // saturated, not above

  // Down for 2 s (0.3), then up again for 0.5 s (0.2): the ramp turns where it stands.
  FadeTrafficNoises(g, false);
  // The fall is slower, 0.15 a second or 0.005 a frame, so 60 frames take 1 down to 0.7.
  t.RunFrames(60);
  EXPECT_NEAR(mixer->Volume(2), 0.7, 1e-9);
  FadeTrafficNoises(g, true);
  t.RunFrames(15);
  EXPECT_NEAR(mixer->Volume(2), 0.9, 1e-9);
  // Falling from full to silence takes about 6.7 s, and it stays at 0.
  t.RunFrames(8);
  EXPECT_DOUBLE_EQ(mixer->Volume(2), 1);
  FadeTrafficNoises(g, false);
  // 199 steps of 0.005 leave 0.005, just short of silence. The next 20 frames would go below 0, so
  // they also check the lower limit.
  t.RunFrames(199);
  EXPECT_GT(mixer->Volume(2), 0);
  t.RunFrames(20);
  EXPECT_DOUBLE_EQ(mixer->Volume(2), 0);
  EXPECT_DOUBLE_EQ(g.audio.track2Volume, 0);
}

TEST_F(SoundTest, RampRunsBeforeTheTracksStartButTouchesNoChannel) {
  FadeTrafficNoises(g, true);
  // One second of rise gives 0.4 in the game's own state. The ramp value lives there and not in
  // the mixer, so it can advance with no track playing.
  t.RunFrames(30);
  EXPECT_NEAR(g.audio.track2Volume, 0.4, 1e-9);
  EXPECT_TRUE(mixer->Plays().empty());
  EXPECT_DOUBLE_EQ(mixer->Volume(1), 1);  // untouched
  EXPECT_DOUBLE_EQ(mixer->Volume(2), 1);
}

TEST_F(SoundTest, GlassGroupPlaysTheThirdCrashAboutOneTimeInThree) {
  StartTracks();
  std::map<std::string, int> counts;
  const int n = 3000;
  for (int i = 0; i < n; ++i) {
    PlaySound(g, Assets(g).sound.arrGlass);
    ++counts[Last().file];
    // Without this the channels would fill up, later picks would be dropped, and Last would count
    // an old file again.
    Drain();
  }
  ASSERT_EQ(counts.size(), 3u);
  // With 3000 even picks the standard deviation of a share is about 0.009, so 0.035 allows roughly
  // four of them.
  EXPECT_NEAR(counts["hit3.mp3"] / double(n), 1.0 / 3, 0.035);
  EXPECT_NEAR(counts["glassbreak1.mp3"] / double(n), 1.0 / 3, 0.035);
  EXPECT_NEAR(counts["glassbreak2.mp3"] / double(n), 1.0 / 3, 0.035);
}

TEST_F(SoundTest, EveryGroupPlaysOnlyItsOwnMembers) {
  StartTracks();
  const SoundBank& s = Assets(g).sound;
  const std::pair<const SoundRef*, std::vector<std::string>> groups[] = {
      {&s.arrTires, {"tire1", "tire2", "tire3", "tire4", "tire5", "tire6", "tire7", "tire8"}},
      {&s.arrBubble, {"bubble", "bubble2"}},
      {&s.arrCat, {"cat1", "cat2"}},
      {&s.arrHit, {"hit1", "hit2", "hit3"}},
      {&s.arrBoom, {"boom", "boom2"}},
      {&s.arrFlame, {"flame1", "flame2"}},
      {&s.arrBomb, {"bomb1", "bomb2"}},
      {&s.arrBounce, {"bounce1", "bounce2"}},
      {&s.arrBuy, {"buy1", "buy2", "buy3", "buy4", "buy5"}},
      {&s.arrBip, {"bip", "bip2"}},
      {&s.arrThud, {"thud1", "thud2"}},
      {&s.arrTirePop, {"tirepop1", "tirepop2"}},
      {&s.arrPinball, {"pinball1", "pinball2"}},
  };
  for (const auto& [group, members] : groups) {
    std::set<std::string> want, seen;
    for (const std::string& m : members) want.insert(m + ".mp3");
    // 40 picks per member, 80 for a pair and 320 for the tires, make it very unlikely that an even
    // pick misses one. Comparing whole sets catches both a missing member and a foreign one.
    for (int i = 0; i < 40 * int(members.size()); ++i) {
      PlaySound(g, *group);
      seen.insert(Last().file);
      Drain();
    }
    EXPECT_EQ(seen, want);
  }
}

TEST_F(SoundTest, EverySingleSoundPlaysItsOwnFile) {
  // With the whole data folder nothing is reported missing.
  testing::internal::CaptureStdout();
  // SetUp has already loaded the sounds; this second load is there to capture what it prints.
  LoadSounds(g);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  StartTracks();
  const SoundBank& s = Assets(g).sound;
  // The third glass break is the one entry not named after its file: it shares hit3.mp3 with the
  // third hit.
  const std::pair<const SoundRef*, const char*> singles[] = {
      {&s.snd_clickdown, "clickdown"}, {&s.snd_clickup, "clickup"},   {&s.snd_coinreturn, "coinreturn"},
      {&s.snd_tire1, "tire1"},         {&s.snd_tire2, "tire2"},       {&s.snd_tire3, "tire3"},
      {&s.snd_tire4, "tire4"},         {&s.snd_tire5, "tire5"},       {&s.snd_tire6, "tire6"},
      {&s.snd_tire7, "tire7"},         {&s.snd_tire8, "tire8"},       {&s.snd_hit1, "hit1"},
      {&s.snd_hit2, "hit2"},           {&s.snd_hit3, "hit3"},         {&s.snd_cat1, "cat1"},
      {&s.snd_cat2, "cat2"},           {&s.snd_bubble, "bubble"},     {&s.snd_bubble2, "bubble2"},
      {&s.snd_boom, "boom"},           {&s.snd_boom2, "boom2"},       {&s.snd_glassbreak1, "glassbreak1"},
      {&s.snd_glassbreak2, "glassbreak2"}, {&s.snd_glassbreak3, "hit3"}, {&s.snd_bomb1, "bomb1"},
      {&s.snd_bomb2, "bomb2"},         {&s.snd_buy1, "buy1"},         {&s.snd_buy2, "buy2"},
      {&s.snd_buy3, "buy3"},           {&s.snd_buy4, "buy4"},         {&s.snd_buy5, "buy5"},
      {&s.snd_flame1, "flame1"},       {&s.snd_flame2, "flame2"},     {&s.snd_whistle, "whistle"},
      {&s.snd_bounce1, "bounce1"},     {&s.snd_bounce2, "bounce2"},   {&s.snd_bip, "bip"},
      {&s.snd_bip2, "bip2"},           {&s.snd_coin1, "coin1"},       {&s.snd_splash, "splash"},
      {&s.snd_thud1, "thud1"},         {&s.snd_thud2, "thud2"},       {&s.snd_tirepop1, "tirepop1"},
      {&s.snd_tirepop2, "tirepop2"},   {&s.snd_pot, "pot"},           {&s.snd_puddle, "puddle"},
      {&s.snd_startup, "startup"},     {&s.snd_chime2, "chime2"},     {&s.snd_pinball1, "pinball1"},
      {&s.snd_pinball2, "pinball2"},
  };
  for (const auto& [sound, file] : singles) {
    const size_t before = Plays();
    // Asking does not reserve the channel, so the play that follows must land on this same one.
    const int free = FindChannel(g);
    ASSERT_GE(free, 3);
    PlaySound(g, *sound, 0.5);
    ASSERT_EQ(Plays(), before + 1) << file;
    EXPECT_EQ(Last().file, std::string(file) + ".mp3");
    EXPECT_EQ(Last().channel, free) << file;
    EXPECT_EQ(Last().loops, 0) << file;
    Drain();
  }
}

TEST(SoundMissingTest, MissingFileIsSilentAloneAndInAGroup) {
  // A data folder without the second cat and the third crash.
  TempDir data;
  CopyData(data, {".mp3"}, {"cat2.mp3", "hit3.mp3"});
  auto owned = NewRecordingMixer();
  // Taken before the mixer is moved into the game, since owned is empty afterwards. It stays
  // usable while t lives.
  RecordingMixer* mixer = owned.get();
  TestGame t(TestDevice(), 3, std::move(owned));
  Game& g = t.g();
  // Must be set before LoadSounds, which is why this test builds its own game: the fixture would
  // already have loaded from the full folder.
  g.dataDir = data.path.string();
  testing::internal::CaptureStdout();
  LoadSounds(g);
  const std::string out = testing::internal::GetCapturedStdout();
  // Two sounds use hit3.mp3, yet its absence is reported once.
  EXPECT_EQ(out, "could not load sound hit3.mp3\ncould not load sound cat2.mp3\n");
  // The missing clip keeps its place as a null entry. Groups can therefore still pick it, and that
  // pick is silent instead of falling to another member.
  EXPECT_EQ(Assets(g).sound.snd_cat2.clips, std::vector<SoundClip*>{nullptr});
  EXPECT_EQ(Assets(g).sound.snd_glassbreak3.clips, std::vector<SoundClip*>{nullptr});

  PlayTrack1(g);
  PlayTrack2(g);
  PlaySound(g, Assets(g).sound.snd_cat2);
  EXPECT_EQ(mixer->Plays().size(), 2u);
  int silent = 0;
  for (int i = 0; i < 300; ++i) {
    const size_t before = mixer->Plays().size();
    PlaySound(g, Assets(g).sound.arrCat);
    PlaySound(g, Assets(g).sound.arrGlass);
    // Two requests are made per round, so whatever is short of two new plays was silent.
    silent += int(before + 2 - mixer->Plays().size());
    for (size_t k = before; k < mixer->Plays().size(); ++k) {
      EXPECT_NE(mixer->Plays()[k].file, "cat2.mp3");
      EXPECT_NE(mixer->Plays()[k].file, "hit3.mp3");
    }
    for (int f = 0; f < 60; ++f) mixer->Update();
  }
  // Half the cat picks and a third of the glass picks land on the missing files.
  EXPECT_NEAR(silent / 300.0, 0.5 + 1.0 / 3, 0.15);
}

TEST(SoundMissingTest, MissingMusicFileLeavesTheAmbienceOnChannelOne) {
  // Without the music file nothing plays on channel 1 and the ambience takes it; effects then
  // start from channel 2. Nothing fails.
  TempDir data;
  CopyData(data, {".mp3"}, {"track1.mp3"});
  auto owned = NewRecordingMixer();
  RecordingMixer* mixer = owned.get();
  TestGame t(TestDevice(), 3, std::move(owned));
  Game& g = t.g();
  g.dataDir = data.path.string();
  testing::internal::CaptureStdout();
  LoadSounds(g);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "could not load sound track1.mp3\n");
  PlayTrack1(g);
  PlayTrack2(g);
  ASSERT_EQ(mixer->Plays().size(), 1u);
  EXPECT_EQ(mixer->Plays()[0].channel, 1);
  EXPECT_EQ(mixer->Plays()[0].file, "ambience1.mp3");
  FadeTrafficNoises(g, true);
  t.RunFrames(15);
  // 15 frames are 0.5 s, and 0.5 times 0.4 is 0.2.
  EXPECT_NEAR(mixer->Volume(1), 0.2, 1e-9);  // the ambience's ramp, applied after the music's
  // The effect is heard although the music never started: it is enough that channel 1 is taken,
  // here by the ambience.
  PlaySound(g, Assets(g).sound.snd_bip);
  ASSERT_EQ(mixer->Plays().size(), 2u);
  EXPECT_EQ(mixer->Plays()[1].channel, 2);
}

}  // namespace
