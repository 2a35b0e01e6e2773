/*
 * Writes the sound bank's record of each channel's last play as JSON, asking the mixer which of
 * them still sound.
 */
#include "assets/AssetsDump.h"

#include <string>

#include "assets/AssetsState.h"
#include "frame/Game.h"
#include "platform/JsonValue.h"
#include "platform/Mixer.h"

namespace {
/// What every busy channel plays: its file, volume and place between the speakers.
JsonValue DumpSounds(const Game& g) {
  const SoundBank& s = Assets(g).sound;
  JsonValue sounds = JsonValue::Array();
  for (int c = 1; c <= MixerChannels; ++c) {
    const SoundBank::ChannelPlay& p = s.channelPlays[size_t(c)];
    // A record outlives its sound, so a clip alone does not prove the channel is playing.
    if (!p.clip || !g.mixer.Busy(c)) continue;
    const std::string& path = p.clip->Name();
    const AudioRamps& r = g.audio;
    // A track's record keeps only its starting volume (0 for track 2); the ramp has the current
    // one.
    const double volume = c == r.track1Chan ? r.track1Volume : c == r.track2Chan ? r.track2Volume : p.volume;
    JsonValue one = JsonValue::Object();
    one.Set("channel", c);
    // Without a slash, npos + 1 wraps to 0 and the whole name stays.
    one.Set("file", path.substr(path.find_last_of('/') + 1));
    one.Set("volume", volume);
    one.Set("pan", p.pan);
    sounds.Push(one);
  }
  return sounds;
}
}  // namespace

void DumpAssets(const Game& g, JsonValue& s) { s.Set("sounds", DumpSounds(g)); }
