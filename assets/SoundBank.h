#pragma once
#include <array>
#include <vector>

#include "platform/Mixer.h"

/// A sound effect, or a group of variants of which each play picks one at random. A sound whose
/// file could not be loaded is a null clip and plays as silence.
struct SoundRef {
  std::vector<SoundClip*> clips;  ///< one clip for a single sound; the members of a group
  bool isGroup = false;
};

/// The sounds of the game: every effect loaded once, the groups and the two tracks. The assets'
/// state holds it; assets/Sound fills it at load and plays from it. The tracks' channels and
/// volumes are the frame's (AudioRamps), which ramps them every frame.
struct SoundBank {
  SoundRef snd_clickdown, snd_clickup, snd_coinreturn;
  SoundRef snd_tire1, snd_tire2, snd_tire3, snd_tire4, snd_tire5, snd_tire6, snd_tire7, snd_tire8;
  SoundRef snd_hit1, snd_hit2, snd_hit3;
  SoundRef snd_cat1, snd_cat2, snd_bubble, snd_bubble2, snd_boom, snd_boom2;
  SoundRef snd_glassbreak1, snd_glassbreak2, snd_glassbreak3, snd_bomb1, snd_bomb2;
  SoundRef snd_buy1, snd_buy2, snd_buy3, snd_buy4, snd_buy5;
  SoundRef snd_flame1, snd_flame2, snd_whistle, snd_bounce1, snd_bounce2, snd_bip, snd_bip2;
  SoundRef snd_coin1, snd_splash, snd_thud1, snd_thud2, snd_tirepop1, snd_tirepop2;
  SoundRef snd_pot, snd_puddle, snd_startup, snd_chime2, snd_pinball1, snd_pinball2;

  SoundRef arrTires, arrBubble, arrCat, arrHit, arrBoom, arrFlame, arrGlass, arrBomb, arrBounce;
  SoundRef arrBuy, arrBip, arrThud, arrTirePop, arrPinball;

  SoundClip* track1 = nullptr;
  SoundClip* track2 = nullptr;
  double nextHitSound = 0, nextTireSound = 0, nextPinball = 0;

  /// What the game last started on each channel (1..MixerChannels), for the state dump: the
  /// clip, its volume and its pan. A track's volume is its ramp's.
  struct ChannelPlay {
    SoundClip* clip = nullptr;
    double volume = 0, pan = 0;
  };
  std::array<ChannelPlay, MixerChannels + 1> channelPlays{};
};
