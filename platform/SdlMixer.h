#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Mixer.h"

/// The window's mixer over SDL_mixer: 16 channels; game channel c is SDL_mixer channel c - 1.
/// Every file, the two looping tracks included, is loaded whole as a chunk.
class SdlMixer : public Mixer {
 public:

  SdlMixer();
  /// Opens the audio device; false (with the reason in error) when it cannot.
  bool Open(std::string& error);
  ~SdlMixer() override;

  SoundClip* Load(const std::string& path) override;
  int ChannelCount() const override { return MixerChannels; }
  bool Busy(int channel) const override;
  void Play(int channel, SoundClip* clip, int loops) override;
  void SetVolume(int channel, double volume) override;
  void PauseAll() override;
  void ResumeAll() override;
  /// The decoded length of a clip this mixer loaded, in seconds at the device's rate.
  double Seconds(const SoundClip* clip) const;
  /// The decoded samples of a clip, the channels averaged, -1..1.
  std::vector<float> Mono(const SoundClip* clip) const;

 private:
  struct Clip;
  bool open_ = false;
  bool audioStarted_ = false;
  std::vector<std::unique_ptr<Clip>> clips_;  // each frees its chunk
};

/// The SDL mixer, or when the audio device cannot open the silent mixer, with one console line
/// naming the reason (also left in error). Never null.
std::unique_ptr<Mixer> NewSdlMixer(std::string& error);
