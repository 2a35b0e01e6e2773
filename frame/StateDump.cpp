#include "frame/StateDump.h"

#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Mixer.h"

namespace {

/// What every busy channel plays: its file, volume and place between the speakers.
JsonValue DumpSounds(const Game& g) {
  const SoundBank& s = g.sound;
  JsonValue sounds = JsonValue::Array();
  for (int c = 1; c <= MixerChannels; ++c) {
    const SoundBank::ChannelPlay& p = s.channelPlays[size_t(c)];
    if (!p.clip || !g.mixer.Busy(c)) continue;
    const std::string& path = p.clip->Name();
    const double volume = c == s.track1Chan ? s.track1Volume : c == s.track2Chan ? s.track2Volume : p.volume;
    JsonValue one = JsonValue::Object();
    one.Set("channel", c);
    one.Set("file", path.substr(path.find_last_of('/') + 1));
    one.Set("volume", volume);
    one.Set("pan", p.pan);
    sounds.Push(one);
  }
  return sounds;
}

}  // namespace

JsonValue DumpState(const Game& g) {
  JsonValue s = JsonValue::Object();
  s.Set("frames", JsonValue(static_cast<double>(g.frames)));
  s.Set("gtime", JsonValue(g.gtime));
  const DeviceProfile& p = g.profile;
  s.Set("W", p.W);
  s.Set("H", p.H);
  s.Set("hdmod", p.hdmod);
  s.Set("hdmodx", p.hdmodx);
  s.Set("hdmody", p.hdmody);
  s.Set("hd", p.hd);
  s.Set("hdStr", p.hdStr);
  s.Set("hdStrForCappedTextures", p.hdStrForCappedTextures);
  JsonValue screen = JsonValue::Object();
  screen.Set("x0", p.screen.x0);
  screen.Set("x1", p.screen.x1);
  screen.Set("y0", p.screen.y0);
  screen.Set("y1", p.screen.y1);
  screen.Set("width", p.screen.width);
  screen.Set("height", p.screen.height);
  screen.Set("centerx", p.screen.centerx);
  screen.Set("centery", p.screen.centery);
  s.Set("screen", screen);
  s.Set("actors", JsonValue(static_cast<double>(g.actors.size())));
  s.Set("CurrentLevel", g.CurrentLevel);
  s.Set("spawningCars", g.spawningCars);
  s.Set("dropped", g.dropped);
  s.Set("sounds", DumpSounds(g));
  return s;
}
