#pragma once
#include <cstddef>
#include <deque>
#include <vector>

/// The last stage of the game's mix: a look-ahead peak limiter over interleaved frames. Whatever
/// is under the ceiling passes untouched; a peak over it is met by a gain that glides down over
/// the look-ahead before the peak arrives (so the peak is held, never squared off) and recovers
/// slowly after it, linked over all channels so the stereo picture stays put. The output lags
/// the input by the look-ahead.
class OutputLimiter {
 public:
  /// The ceiling (full scale 1) is -1 dBFS: a 16-bit sample never reaches its limit.
  static constexpr double CeilingDb = -1;
  static constexpr double LookAheadMs = 2;
  static constexpr double ReleaseMs = 120;

  OutputLimiter(int channels, int rate);
  /// Limits `frames` frames in place.
  void Process(float* samples, size_t frames);
  /// The gain applied to the last frame that came out, 1 when nothing was held down.
  double Gain() const { return gain_; }
  int Channels() const { return channels_; }

 private:
  int channels_;
  size_t ahead_;
  float ceiling_;
  double recover_;
  std::vector<float> delay_;  // ahead_ frames, a ring
  size_t at_ = 0;
  std::vector<float> needs_;  // each frame's needed gain over the last ahead_ + 1 frames, a ring
  size_t count_ = 0;          // frames seen so far
  std::deque<std::pair<size_t, float>> least_;  // running minimum of the needed gain
  std::vector<float> leasts_;  // the last ahead_ minima, a ring, for their mean
  double sum_ = 0;
  double gain_ = 1;
};
