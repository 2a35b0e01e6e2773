#pragma once
#include <memory>
#include <string>

/// A loaded sound (a short effect or a track), owned by the mixer that loaded it.
class SoundClip {
 public:
  virtual ~SoundClip() = default;
  virtual const std::string& Name() const = 0;
};

/// The sound mixer: numbered channels 1..ChannelCount(), each playing at most one clip.
/// The number of sound channels, numbered 1 to MixerChannels.
constexpr int MixerChannels = 16;

class Mixer {
 public:
  virtual ~Mixer() = default;
  /// Loads a sound file (by path); null when it cannot be loaded.
  virtual SoundClip* Load(const std::string& path) = 0;
  virtual int ChannelCount() const = 0;
  /// True while a clip plays on the channel.
  virtual bool Busy(int channel) const = 0;
  /// Plays a clip on a channel, once (loops = 0) or for ever (loops = -1), replacing whatever
  /// played there. A null clip or a channel outside 1..ChannelCount() plays nothing.
  virtual void Play(int channel, SoundClip* clip, int loops) = 0;
  /// Channel volume 0..1; it stays with the channel for the plays that follow.
  virtual void SetVolume(int channel, double volume) = 0;
  /// Where the channel sits between the speakers: -1 left, 0 the middle, 1 right, by a
  /// constant-power law (a sound in the middle plays at full volume on both). Like the volume it
  /// stays with the channel. A mono output plays every channel in the middle.
  virtual void SetPan(int channel, double pan) = 0;
  /// Called once per frame by the main loop.
  virtual void Update() {}
  /// Decodes one loaded clip that is still undecoded, ahead of its first use; false when none is
  /// left. For a main loop with time to spare between frames (the page's, once its downloads are
  /// all in); a mixer that decodes at its loads has nothing to do.
  virtual bool DecodeAhead() { return false; }
  /// Holds every channel where it is (the window went to the background) and lets them go on
  /// from there. Only a mixer that plays in real time has anything to hold.
  virtual void PauseAll() {}
  virtual void ResumeAll() {}
};

/// A mixer that plays nothing (--mute, and a window without an audio device). Its channels stay
/// busy for as long as the clips would play, like the recording mixer's, so a muted game runs
/// exactly like one with sound.
/// The window's mixer is NewSdlMixer (platform/SdlMixer.h), the headless one NewRecordingMixer
/// (platform/RecordingMixer.h).
std::unique_ptr<Mixer> NewSilentMixer();
