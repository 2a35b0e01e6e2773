#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MixBus.h"
#include "platform/RecordingMixer.h"
#include "platform/SdlMixer.h"

/// The headless run's ear (--mix-out): channels kept busy exactly as the silent mixer keeps them,
/// so the game runs as it does muted, while every play goes through the window's mix bus (the
/// same headroom and limiter), rendered one frame's worth (1/30 s) at each Update. SDL_mixer,
/// on the dummy audio device, only decodes the files.
class RenderingMixer : public Mixer {
 public:
  RenderingMixer();
  /// Opens the decoder; false (with the reason in error) when it cannot.
  bool Open(std::string& error);

  SoundClip* Load(const std::string& path) override;
  int ChannelCount() const override { return MixerChannels; }
  bool Busy(int channel) const override { return timing_.Busy(channel); }
  void Play(int channel, SoundClip* clip, int loops) override;
  void SetVolume(int channel, double volume) override;
  void SetPan(int channel, double pan) override;
  void Update() override;

  /// Everything mixed so far: interleaved 16-bit frames at 44.1 kHz, OutputChannels() a frame.
  const std::vector<int16_t>& Output() const { return out_; }
  int OutputChannels() const { return decoder_.OutputChannels(); }
  /// Writes the mix so far as raw samples (the layout of Output()); false with the reason.
  bool Save(const std::string& path, std::string& error) const;

 private:
  RecordingMixer timing_{false};
  SdlMixer decoder_;
  std::unique_ptr<MixBus> bus_;
  std::vector<std::unique_ptr<SoundClip>> clips_;
  std::vector<int16_t> out_;
};
