#pragma once

struct Game;

/// The music's full volume (the music switch sets it to 0 or this).
constexpr double Track1VolumeMax = 0.4;
/// How fast the traffic ambience fades in and out, volume per second.
constexpr double AmbienceFadeInRate = 0.4;
constexpr double AmbienceFadeOutRate = 0.15;

/// The two tracks' channels and volumes, which the frame ramps every frame (step 2): the music at
/// the volume of the music switch, the traffic ambience fading in or out. assets/Sound starts the
/// tracks on their channels.
struct AudioRamps {
  int track1Chan = 0, track2Chan = 0;  ///< 0 while the track is not playing
  double track1Volume = Track1VolumeMax;
  double track2Volume = 0;
  bool playingTrack2 = false;  ///< the ambience is fading in (else out)
};

/// The traffic ambience fades in (on) or out; AudioTick carries the fade.
void FadeTrafficNoises(Game& g, bool on);
/// The per-frame ramp of the ambience and the track volumes, set on their channels.
void AudioTick(Game& g);
