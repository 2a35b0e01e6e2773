/*
 * Gives the game a mixer that makes no sound, with channels that report free even straight after
 * Play.
 */
#include <vector>

#include "platform/Mixer.h"

namespace {
class SilentClip : public SoundClip {
 public:
  explicit SilentClip(std::string n) : name_(std::move(n)) {}
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
};

class SilentMixer : public Mixer {
 public:
  SoundClip* Load(const std::string& path) override {
    // The path is kept only as a name and never opened, so a nonexistent file still yields a clip,
    // owned by the mixer.
    clips_.push_back(std::make_unique<SilentClip>(path));
    return clips_.back().get();
  }
  int ChannelCount() const override { return 16; }
  bool Busy(int) const override { return false; }
  void Play(int, SoundClip*, int) override {}
  void SetVolume(int, double) override {}

 private:
  std::vector<std::unique_ptr<SilentClip>> clips_;
};
}  // namespace

std::unique_ptr<Mixer> NewSilentMixer() { return std::make_unique<SilentMixer>(); }
