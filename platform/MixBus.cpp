/*
 * Mixes mono clips into one output block: the setters change a channel's voice, and Mix adds up
 * the voices in floating point, passes the sum through the limiter and rounds it to 16 bits. One
 * lock guards voices, pause flag and limiter, so a change made during a Mix waits and is heard
 * from the next block.
 */
#include "platform/MixBus.h"

#include <algorithm>
#include <cmath>

MixBus::MixBus(int channels, int rate) : channels_(std::max(1, channels)), limiter_(channels_, rate) {}

void MixBus::Play(int channel, const std::vector<int16_t>* clip, int loops) {
  if (!Valid(channel)) return;
  std::lock_guard<std::mutex> hold(lock_);
  Voice& v = voices_[channel];
  // An empty clip counts as none: Mix would take 0 frames from it at each pass, and a looping one
  // would never end.
  v.clip = clip && !clip->empty() ? clip : nullptr;
  v.at = 0;
  v.loops = loops;
}

void MixBus::SetVolume(int channel, double volume) {
  if (!Valid(channel)) return;
  std::lock_guard<std::mutex> hold(lock_);
  voices_[channel].volume = std::clamp(volume, 0.0, 1.0);
}

void MixBus::SetPan(int channel, double pan) {
  if (!Valid(channel)) return;
  std::lock_guard<std::mutex> hold(lock_);
  voices_[channel].pan = std::clamp(pan, -1.0, 1.0);
}

void MixBus::PanGains(double pan, float& left, float& right) {
  // Pan -1 gives angle 0 and gains of about 1.41 and 0; pan 0 gives pi/4 and 1 on both.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
  left = float(M_SQRT2 * std::cos(angle));
  right = float(M_SQRT2 * std::sin(angle));
}

bool MixBus::Busy(int channel) const {
  if (!Valid(channel)) return false;
  std::lock_guard<std::mutex> hold(lock_);
  return voices_[channel].clip != nullptr;
}

void MixBus::StopAll() {
  std::lock_guard<std::mutex> hold(lock_);
  for (Voice& v : voices_) v.clip = nullptr;
}

void MixBus::SetPaused(bool paused) {
  std::lock_guard<std::mutex> hold(lock_);
  paused_ = paused;
}

double MixBus::LimiterGain() const {
  std::lock_guard<std::mutex> hold(lock_);
  return limiter_.Gain();
}

void MixBus::Mix(int16_t* out, size_t frames) {
  const size_t n = frames * size_t(channels_);
  std::lock_guard<std::mutex> hold(lock_);
  if (paused_) {
    std::fill(out, out + n, int16_t(0));
    return;
  }
  sum_.assign(n, 0.0f);
  // At 6 dB the factor is about 0.5, so a full-scale sample at volume 1 adds about 0.5 to the sum.
  const float headroom = float(std::pow(10.0, -HeadroomDb / 20) / 32768.0);
  const size_t ch = size_t(channels_);
  for (Voice& v : voices_) {
    size_t i = 0;  // the next frame of the output
    while (v.clip && i < frames) {
      const std::vector<int16_t>& c = *v.clip;
      // Stops at the block's or the clip's end, whichever is nearer: an endless 100-sample clip at
      // 90 fills 256 frames as 10, 100, 100 and 46.
      const size_t take = std::min(frames - i, c.size() - v.at);
      const float g = float(v.volume) * headroom;
      if (ch == 2) {
        float left = 1, right = 1;
        PanGains(v.pan, left, right);
        for (size_t k = 0; k < take; ++k) {
          const float s = g * float(c[v.at + k]);
          float* frame = &sum_[(i + k) * 2];
          frame[0] += left * s;
          frame[1] += right * s;
        }
      } else {
        for (size_t k = 0; k < take; ++k) {
          const float s = g * float(c[v.at + k]);
          float* frame = &sum_[(i + k) * ch];
          for (size_t j = 0; j < ch; ++j) frame[j] += s;
        }
      }
      i += take;
      v.at += take;
      if (v.at >= c.size()) {
        v.at = 0;
        // A negative count is left alone and so repeats for ever.
        if (v.loops == 0) v.clip = nullptr;
        else if (v.loops > 0) --v.loops;
      }
    }
  }
  limiter_.Process(sum_.data(), frames);
  // The cast does not saturate, so the limiter's output must stay within -1 to 1.
  for (size_t i = 0; i < n; ++i) out[i] = int16_t(std::lround(sum_[i] * 32767.0f));
}
