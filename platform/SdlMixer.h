#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mixer.h"

class MixBus;

/// The window's mixer: SDL_mixer decodes every file (the two looping tracks included) whole, on
/// a helper thread from its load on, and runs the audio device; the game's 16 channels are mixed by the game's own mix bus
/// (platform/MixBus.h) in SDL_mixer's post-mix hook, with headroom and a limiter on the output.
class SdlMixer : public Mixer {
 public:

  SdlMixer();
  /// Opens the audio device; false (with the reason in error) when it cannot.
  bool Open(std::string& error);
  ~SdlMixer() override;

  SoundClip* Load(const std::string& path) override;
  bool DecodeAhead() override;
  int ChannelCount() const override { return MixerChannels; }
  bool Busy(int channel) const override;
  void Play(int channel, SoundClip* clip, int loops) override;
  void SetVolume(int channel, double volume) override;
  void SetPan(int channel, double pan) override;
  void PauseAll() override;
  void ResumeAll() override;
  /// The decoded length of a clip this mixer loaded, in seconds at the device's rate.
  double Seconds(const SoundClip* clip) const;
  /// The decoded samples of a clip, the channels averaged, -1..1.
  std::vector<float> Mono(const SoundClip* clip) const;
  /// The decoded samples of a clip as the mix reads them (one channel, at the output's rate);
  /// null for a clip this mixer did not load.
  const std::vector<int16_t>* Pcm(const SoundClip* clip) const;
  /// The output's channels and rate (2 and 44100 on every device the game has met).
  int OutputChannels() const { return channels_; }

 private:
  struct Clip;
  bool open_ = false;
  int channels_ = 2;
  std::unique_ptr<MixBus> bus_;
  bool audioStarted_ = false;
  std::vector<std::unique_ptr<Clip>> clips_;
};

/// The SDL mixer, or when the audio device cannot open the silent mixer, with one console line
/// naming the reason (also left in error). Never null.
std::unique_ptr<Mixer> NewSdlMixer(std::string& error);
