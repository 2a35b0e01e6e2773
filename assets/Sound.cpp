#include "assets/Sound.h"

#include <algorithm>

#include "assets/AssetsState.h"
#include "frame/Constants.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Log.h"
#include "platform/Mixer.h"

namespace {

SoundRef Single(SoundClip* clip) { return SoundRef{{clip}, false}; }

SoundRef MakeGroup(std::initializer_list<const SoundRef*> members) {
  SoundRef r;
  r.isGroup = true;
  for (const SoundRef* m : members) r.clips.push_back(m->clips.empty() ? nullptr : m->clips.front());
  return r;
}

// A track is loaded the way an effect is, and reports a missing file the same way.
SoundClip* LoadTrack(Game& g, const std::string& file) { return LoadSound(g, file); }

}  // namespace

SoundClip* LoadSound(Game& g, const std::string& file) {
  SoundClip* clip = g.mixer.Load(g.dataDir + "/" + file);
  if (!clip) ConsoleLine("could not load sound " + file);
  return clip;
}

void LoadSounds(Game& g) {
  SoundBank& s = Assets(g).sound;
  auto load = [&g](const char* file) { return Single(LoadSound(g, file)); };
  s.snd_clickdown = load("clickdown.mp3");
  s.snd_clickup = load("clickup.mp3");
  s.snd_coinreturn = load("coinreturn.mp3");
  s.snd_tire1 = load("tire1.mp3");
  s.snd_tire2 = load("tire2.mp3");
  s.snd_tire3 = load("tire3.mp3");
  s.snd_tire4 = load("tire4.mp3");
  s.snd_tire5 = load("tire5.mp3");
  s.snd_tire6 = load("tire6.mp3");
  s.snd_tire7 = load("tire7.mp3");
  s.snd_tire8 = load("tire8.mp3");
  s.snd_hit1 = load("hit1.mp3");
  s.snd_hit2 = load("hit2.mp3");
  s.snd_hit3 = load("hit3.mp3");
  s.snd_cat1 = load("cat1.mp3");
  s.snd_cat2 = load("cat2.mp3");
  s.snd_bubble = load("bubble.mp3");
  s.snd_bubble2 = load("bubble2.mp3");
  s.snd_boom = load("boom.mp3");
  s.snd_boom2 = load("boom2.mp3");
  s.snd_glassbreak1 = load("glassbreak1.mp3");
  s.snd_glassbreak2 = load("glassbreak2.mp3");
  // The third glass sound is the third crash: the same file, loaded once.
  s.snd_glassbreak3 = s.snd_hit3;
  s.snd_bomb1 = load("bomb1.mp3");
  s.snd_bomb2 = load("bomb2.mp3");
  s.snd_buy1 = load("buy1.mp3");
  s.snd_buy2 = load("buy2.mp3");
  s.snd_buy3 = load("buy3.mp3");
  s.snd_buy4 = load("buy4.mp3");
  s.snd_buy5 = load("buy5.mp3");
  s.snd_flame1 = load("flame1.mp3");
  s.snd_flame2 = load("flame2.mp3");
  s.snd_whistle = load("whistle.mp3");
  s.snd_bounce1 = load("bounce1.mp3");
  s.snd_bounce2 = load("bounce2.mp3");
  s.snd_bip = load("bip.mp3");
  s.snd_bip2 = load("bip2.mp3");
  s.snd_coin1 = load("coin1.mp3");
  s.snd_splash = load("splash.mp3");
  s.snd_thud1 = load("thud1.mp3");
  s.snd_thud2 = load("thud2.mp3");
  s.snd_tirepop1 = load("tirepop1.mp3");
  s.snd_tirepop2 = load("tirepop2.mp3");
  s.snd_pot = load("pot.mp3");
  s.snd_puddle = load("puddle.mp3");
  s.snd_startup = load("startup.mp3");
  s.snd_chime2 = load("chime2.mp3");
  s.snd_pinball1 = load("pinball1.mp3");
  s.snd_pinball2 = load("pinball2.mp3");

  s.arrTires = MakeGroup({&s.snd_tire1, &s.snd_tire2, &s.snd_tire3, &s.snd_tire4, &s.snd_tire5, &s.snd_tire6,
                      &s.snd_tire7, &s.snd_tire8});
  s.arrBubble = MakeGroup({&s.snd_bubble, &s.snd_bubble2});
  s.arrCat = MakeGroup({&s.snd_cat1, &s.snd_cat2});
  s.arrHit = MakeGroup({&s.snd_hit1, &s.snd_hit2, &s.snd_hit3});
  s.arrBoom = MakeGroup({&s.snd_boom, &s.snd_boom2});
  s.arrFlame = MakeGroup({&s.snd_flame1, &s.snd_flame2});
  s.arrGlass = MakeGroup({&s.snd_glassbreak1, &s.snd_glassbreak2, &s.snd_glassbreak3});
  s.arrBomb = MakeGroup({&s.snd_bomb1, &s.snd_bomb2});
  s.arrBounce = MakeGroup({&s.snd_bounce1, &s.snd_bounce2});
  s.arrBuy = MakeGroup({&s.snd_buy1, &s.snd_buy2, &s.snd_buy3, &s.snd_buy4, &s.snd_buy5});
  s.arrBip = MakeGroup({&s.snd_bip, &s.snd_bip2});
  s.arrThud = MakeGroup({&s.snd_thud1, &s.snd_thud2});
  s.arrTirePop = MakeGroup({&s.snd_tirepop1, &s.snd_tirepop2});
  s.arrPinball = MakeGroup({&s.snd_pinball1, &s.snd_pinball2});

  s.track1 = LoadTrack(g, "track1.mp3");
  s.track2 = LoadTrack(g, "ambience1.mp3");
}

int FindChannel(Game& g) {
  const int n = g.mixer.ChannelCount();
  for (int c = 1; c <= n; ++c) {
    if (!g.mixer.Busy(c)) return c;
  }
  return 0;
}

const SoundRef& SoundOf(const Game& g, KindSound sound) {
  const SoundBank& s = Assets(g).sound;
  switch (sound) {
    case KindSound::arrBomb: return s.arrBomb;
    case KindSound::arrBubble: return s.arrBubble;
    case KindSound::arrBoom: return s.arrBoom;
    case KindSound::arrCat: return s.arrCat;
    case KindSound::arrGlass: return s.arrGlass;
    case KindSound::arrHit: return s.arrHit;
    case KindSound::arrThud: return s.arrThud;
    case KindSound::snd_pot: return s.snd_pot;
    case KindSound::snd_puddle: return s.snd_puddle;
    case KindSound::snd_splash: return s.snd_splash;
    case KindSound::None: break;
  }
  static const SoundRef silence;
  return silence;
}

double PanAt(const Game& g, double x) {
  const ScreenRect& screen = g.profile.screen;
  if (screen.width <= 0) return 0;
  return EffectPanWidth * Clamp((x - screen.centerx) / (screen.width / 2), -1, 1);
}

void PlaySound(Game& g, const SoundRef& sound, double volume, double pan) {
  const int c = FindChannel(g);
  // Channel 1 belongs to the music: while it is free nothing has started and no effect plays.
  if (c <= 1 || sound.clips.empty()) return;
  SoundClip* clip = sound.clips.front();
  if (sound.isGroup) clip = RandomTable(g.rng, sound.clips);
  if (!clip) return;  // a file that did not load plays as silence
  // The volume goes on first: the mixer runs on while we call it, and a quiet sound must not
  // start with a few milliseconds at the channel's earlier volume.
  g.mixer.SetVolume(c, volume);
  g.mixer.SetPan(c, pan);
  g.mixer.Play(c, clip, 0);
  Assets(g).sound.channelPlays[size_t(c)] = {clip, volume, pan};
}

namespace {
void RateLimited(Game& g, double& stamp, double gap, const SoundRef& group, double volume, double pan) {
  if (stamp < g.gtime) {
    PlaySound(g, group, volume, pan);
    stamp = TimeAfter(g.gtime, gap);  // even when no channel was free
  }
}
}  // namespace

void PlayHitSound(Game& g, double volume, double pan) {
  // However soft the impact, the crash is heard over the traffic.
  RateLimited(g, Assets(g).sound.nextHitSound, 0.2, Assets(g).sound.arrHit, std::max(CrashAudibleVolume, volume), pan);
}
void PlayTireSound(Game& g, double volume, double pan) {
  RateLimited(g, Assets(g).sound.nextTireSound, 0.25, Assets(g).sound.arrTires, volume, pan);
}
void PlayPinball(Game& g, double volume, double pan) {
  RateLimited(g, Assets(g).sound.nextPinball, 0.1, Assets(g).sound.arrPinball, volume, pan);
}

void PlayTrack1(Game& g) {
  AudioRamps& r = g.audio;
  SoundBank& s = Assets(g).sound;
  r.track1Chan = FindChannel(g);
  // At the music's volume from its first sample, not the channel's full one until the next frame.
  g.mixer.SetVolume(r.track1Chan, r.track1Volume);
  g.mixer.SetPan(r.track1Chan, 0);  // the music and the ambience sit in the middle
  g.mixer.Play(r.track1Chan, s.track1, -1);
  if (r.track1Chan > 0) s.channelPlays[size_t(r.track1Chan)] = {s.track1, r.track1Volume, 0};
}

void PlayTrack2(Game& g) {
  AudioRamps& r = g.audio;
  SoundBank& s = Assets(g).sound;
  r.track2Chan = FindChannel(g);
  // Silent from its first sample (see PlaySound).
  g.mixer.SetVolume(r.track2Chan, 0);
  g.mixer.SetPan(r.track2Chan, 0);
  g.mixer.Play(r.track2Chan, s.track2, -1);
  if (r.track2Chan > 0) s.channelPlays[size_t(r.track2Chan)] = {s.track2, 0, 0};
}

void ToggleMusic(Game& g, bool on) { g.audio.track1Volume = on ? Track1VolumeMax : 0; }
