#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace {

/// The two K-weighting stages, from their analogue prototypes by the bilinear transform: a
/// shelf of about +4 dB above 1.7 kHz (the head's effect) and a gentle high-pass at 38 Hz.
struct KWeighting {
  KWeighting() {
    {
      const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
      const double k = std::tan(Pi * f0 / SampleRate), vh = std::pow(10.0, gainDb / 20);
      const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
      shelf = Biquad::Raw((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
    }
    {
      const double f0 = 38.13547087602444, q = 0.5003270373238773;
      const double k = std::tan(Pi * f0 / SampleRate), a0 = 1 + k / q + k * k;
      low = Biquad::Raw(1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
    }
  }
  float Process(float x) { return low.Process(shelf.Process(x)); }
  Biquad shelf, low;
};

/// A fourth-order high-pass: two second-order Butterworth sections in a row.
struct SteepHighPass {
  explicit SteepHighPass(double hz) : a(Biquad::Type::HighPass, hz, ButterworthQ), b(Biquad::Type::HighPass, hz, ButterworthQ) {}
  float Process(float x) { return b.Process(a.Process(x)); }
  static constexpr double ButterworthQ = 0.7071067811865476;
  Biquad a, b;
};

/// The loudest window's mean square, over the window's full length.
double LoudestWindow(const std::vector<double>& power) {
  const size_t w = Len(LoudnessWindow);
  double sum = 0, best = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    sum += power[i];
    if (i >= w) sum -= power[i - w];
    best = std::max(best, sum);
  }
  return best / double(w);
}

double Measure(const Samples& s, double cornerHz) {
  KWeighting k;
  SteepHighPass hp(std::max(cornerHz, 10.0));
  std::vector<double> power(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const double y = k.Process(cornerHz > 0 ? hp.Process(s[i]) : s[i]);
    power[i] = y * y;
  }
  // -0.691 dB puts a 1 kHz full-scale sine at about -3 on the loudness scale.
  return -0.691 + 10 * std::log10(LoudestWindow(power) + 1e-20);
}

}  // namespace

double PhoneLoudness(const Samples& s) { return Measure(s, PhoneCornerHz); }

double SmallSpeakerLoudness(const Samples& s) { return Measure(s, SmallSpeakerCornerHz); }

double FullLoudness(const Samples& s) { return Measure(s, 0); }

double PeakOverBody(const Samples& s) {
  std::vector<double> power(s.size());
  float peak = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    power[i] = double(s[i]) * s[i];
    peak = std::max(peak, std::fabs(s[i]));
  }
  return 20 * std::log10(peak + 1e-12) - 10 * std::log10(LoudestWindow(power) + 1e-20);
}

double ShareAbove(const Samples& s, double hz) {
  SteepHighPass hp(hz);
  double all = 0, above = 0;
  for (float v : s) {
    const double y = hp.Process(v);
    all += double(v) * v;
    above += y * y;
  }
  return all > 0 ? std::min(1.0, above / all) : 0;
}
