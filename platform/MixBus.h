#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/Mixer.h"
#include "platform/OutputLimiter.h"

/// The game's own mix: every channel's clip added up in floating point at the channel's volume,
/// under a fixed headroom, and the sum through the output limiter into 16-bit samples. Nothing
/// is clipped on the way: the sum of a pile of loud effects is carried whole to the limiter.
/// The window's mixer runs it in SDL_mixer's post-mix hook; the headless render of the mix
/// (--mix-out) runs the same code frame by frame. The calls may come from two threads.
class MixBus {
 public:
  /// What the mix leaves above a single effect at full volume: the overlaps the game makes (the
  /// landing of a full tray over traffic, crashes, fire, the music) mostly fit in it, and the
  /// limiter holds the rest.
  static constexpr double HeadroomDb = 6;

  /// Clips are 16-bit samples of one channel (every sound of the game is mono), each sample
  /// placed between the two speakers by its channel's pan (on an output of other than two
  /// channels, played on all alike): a clip takes half the memory it would as a stereo copy.
  MixBus(int channels, int rate);
  int Channels() const { return channels_; }

  /// Plays a clip on a game channel (1..MixerChannels) from its start, once (loops = 0) or for
  /// ever (-1), replacing what played there. The clip must outlive its play.
  void Play(int channel, const std::vector<int16_t>* clip, int loops);
  void SetVolume(int channel, double volume);
  /// -1 left .. 1 right (see Mixer::SetPan); a bus of other than two channels ignores it.
  void SetPan(int channel, double pan);
  /// The gains of the left and right speaker at a pan: sqrt(2) cos and sin of a quarter turn
  /// from left to right, so that the middle is unity on both and the power stays constant.
  static void PanGains(double pan, float& left, float& right);
  bool Busy(int channel) const;
  void StopAll();
  /// Held, nothing advances and silence comes out.
  void SetPaused(bool paused);
  /// The next `frames` frames of the mix.
  void Mix(int16_t* out, size_t frames);
  /// The limiter's gain on the last frame mixed (1 when it held nothing down).
  double LimiterGain() const;

 private:
  struct Voice {
    const std::vector<int16_t>* clip = nullptr;
    size_t at = 0;  // the next sample (a frame of the output)
    int loops = 0;
    double volume = 1;
    double pan = 0;
  };
  static bool Valid(int channel) { return channel >= 1 && channel <= MixerChannels; }

  int channels_;
  mutable std::mutex lock_;
  Voice voices_[MixerChannels + 1];
  bool paused_ = false;
  std::vector<float> sum_;
  OutputLimiter limiter_;
};
