/*
 * Turns a filter type, frequency and Q into the five coefficients that Process runs on, or takes
 * them ready-made through Raw.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

void Biquad::Set(Type type, double freq, double q, double gainDb) {
  // At most 19845 Hz, below half the sample rate, so sin(w) and alpha stay positive.
  freq = std::clamp(freq, 10.0, SampleRate * 0.45);
  const double w = TwoPi * freq / SampleRate;
  const double cw = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.05));
  double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type) {
    case Type::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::BandPass:  // unity gain at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::Peak: {
      // Gain at the centre is a squared, hence 40, not 20: 12 dB gives a ≈ 2, gain ≈ 4.
      const double a = std::pow(10.0, gainDb / 40);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  // The past samples are kept, so a sweep carries on without a restart.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

Biquad Biquad::Raw(double b0, double b1, double b2, double a1, double a2) {
  Biquad f;
  f.b0_ = b0, f.b1_ = b1, f.b2_ = b2, f.a1_ = a1, f.a2_ = a2;
  return f;
}
