/*
 * Steps the ambience volume toward the direction last set by the switch, then sends both tracks'
 * volumes to the mixer.
 */
#include "frame/AudioRamps.h"

#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Mixer.h"

void FadeTrafficNoises(Game& g, bool on) { g.audio.playingTrack2 = on; }

void AudioTick(Game& g) {
  AudioRamps& s = g.audio;
  if (s.playingTrack2) {
    s.track2Volume += AmbienceFadeInRate * dt;
  } else {
    s.track2Volume -= AmbienceFadeOutRate * dt;
  }
  s.track2Volume = Saturate(s.track2Volume);
  if (s.track1Chan > 0) g.mixer.SetVolume(s.track1Chan, s.track1Volume);
  // The ramp above runs even while the channel is 0, so a track started late joins at the volume
  // reached.
  if (s.track2Chan > 0) g.mixer.SetVolume(s.track2Chan, s.track2Volume);
}
