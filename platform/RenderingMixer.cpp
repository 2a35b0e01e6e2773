/*
 * Sends each call to two places: a timing mixer that decides which channels are busy, and a mix
 * bus that makes the samples. Load pairs the two clips of a path, Play splits the pair again, and
 * Update advances the timing and appends the bus's next stretch to one growing buffer, which Save
 * writes out. Open must succeed first for there to be sound; without the bus only the timing runs.
 */
#include "platform/RenderingMixer.h"

#include <SDL.h>

#include <fstream>

#include "platform/FrameRate.h"

namespace {
constexpr int RateHz = 44100;

// A file as the game holds it: the clip that times its channel and the decoded one that sounds.
class PairedClip : public SoundClip {
 public:
  PairedClip(SoundClip* timing, SoundClip* decoded) : timing_(timing), decoded_(decoded) {}
  const std::string& Name() const override { return timing_->Name(); }
  SoundClip* Timing() const { return timing_; }
  SoundClip* Decoded() const { return decoded_; }

 private:
  SoundClip* timing_;
  SoundClip* decoded_;
};
}  // namespace

RenderingMixer::RenderingMixer() = default;

bool RenderingMixer::Open(std::string& error) {
  // Only the decoder's device: nothing is played through it.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (!decoder_.Open(error)) return false;
  // The channel count comes from the decoder, so the bus can only be built once that is open.
  bus_ = std::make_unique<MixBus>(decoder_.OutputChannels(), RateHz);
  return true;
}

SoundClip* RenderingMixer::Load(const std::string& path) {
  SoundClip* timing = timing_.Load(path);
  if (!timing) return nullptr;
  clips_.push_back(std::make_unique<PairedClip>(timing, decoder_.Load(path)));
  return clips_.back().get();
}

void RenderingMixer::Play(int channel, SoundClip* clip, int loops) {
  const auto* c = dynamic_cast<const PairedClip*>(clip);
  // Null, or a clip that Load here did not make, is ignored.
  if (!c) return;
  timing_.Play(channel, c->Timing(), loops);
  if (bus_) bus_->Play(channel, decoder_.Pcm(c->Decoded()), loops);
}

void RenderingMixer::SetVolume(int channel, double volume) {
  timing_.SetVolume(channel, volume);
  if (bus_) bus_->SetVolume(channel, volume);
}

void RenderingMixer::SetPan(int channel, double pan) {
  timing_.SetPan(channel, pan);
  if (bus_) bus_->SetPan(channel, pan);
}

void RenderingMixer::Update() {
  timing_.Update();
  if (!bus_) return;
  // At 30 frames a second this is 44100 / 30 = 1470 sample frames, or 2940 values in stereo.
  const size_t frames = RateHz / FramesPerSecond, at = out_.size();
  out_.resize(at + frames * size_t(bus_->Channels()));
  // The pointer is taken after the resize, which may move the buffer.
  bus_->Mix(out_.data() + at, frames);
}

bool RenderingMixer::Save(const std::string& path, std::string& error) const {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out_.data()), std::streamsize(out_.size() * sizeof(int16_t)));
  // A failed open also shows here, since writing to an unopened stream fails.
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
