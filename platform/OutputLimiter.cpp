#include "platform/OutputLimiter.h"

#include <algorithm>
#include <cmath>

OutputLimiter::OutputLimiter(int channels, int rate)
    : channels_(std::max(1, channels)),
      ahead_(std::max<size_t>(1, size_t(std::lround(LookAheadMs / 1000 * rate)))),
      ceiling_(float(std::pow(10.0, CeilingDb / 20))),
      recover_(std::exp(-1.0 / (ReleaseMs / 1000 * rate))),
      delay_(ahead_ * size_t(channels_), 0.0f),
      leasts_(ahead_, 1.0f),
      sum_(double(ahead_)) {}

void OutputLimiter::Process(float* s, size_t frames) {
  const size_t ch = size_t(channels_);
  for (size_t f = 0; f < frames; ++f, ++count_) {
    float* x = s + f * ch;
    float peak = 0;
    for (size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(x[c]));
    const float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    // The least gain any frame of the coming look-ahead needs (this one is the newest of them).
    while (!least_.empty() && least_.back().second >= need) least_.pop_back();
    least_.emplace_back(count_, need);
    while (least_.front().first + ahead_ < count_) least_.pop_front();
    const float least = least_.front().second;
    // Its mean over the look-ahead: every minimum in that mean covers the frame leaving the
    // delay now, so that frame's peak is held; the mean glides rather than steps.
    sum_ += least - leasts_[count_ % ahead_];
    leasts_[count_ % ahead_] = least;
    const double mean = sum_ / double(ahead_);
    gain_ = std::min(mean, 1 - (1 - gain_) * recover_);
    // Out goes the frame from the look-ahead ago, in comes this one.
    float* d = &delay_[at_ * ch];
    for (size_t c = 0; c < ch; ++c) {
      const float out = d[c] * float(gain_);
      d[c] = x[c];
      x[c] = std::clamp(out, -ceiling_, ceiling_);
    }
    at_ = (at_ + 1) % ahead_;
  }
}
