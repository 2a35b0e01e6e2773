#pragma once
#include <cmath>

#include "Dsp.h"

/// A phase-accumulating oscillator: each call returns one sample at the given frequency (which may
/// change from sample to sample, for glides and vibrato) and advances the phase.
class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  float Sine(double f) {
    const float v = float(std::sin(TwoPi * phase_));
    Advance(f);
    return v;
  }
  /// A band-limited sawtooth (polyBLEP), rising from -1 to 1.
  float Saw(double f) {
    const double dtp = f / SampleRate;
    float v = float(2 * phase_ - 1) - Blep(phase_, dtp);
    Advance(f);
    return v;
  }
  /// A band-limited pulse with the given duty cycle.
  float Pulse(double f, double duty = 0.5) {
    const double dtp = f / SampleRate;
    double p2 = phase_ + (1 - duty);
    p2 -= std::floor(p2);
    // Centred on zero whatever the duty cycle, so a narrow pulse carries no offset.
    float v = (phase_ < duty ? 1.0f : -1.0f) + Blep(phase_, dtp) - Blep(p2, dtp) - float(2 * duty - 1);
    Advance(f);
    return v;
  }
  float Triangle(double f) {
    const float v = float(phase_ < 0.5 ? 4 * phase_ - 1 : 3 - 4 * phase_);
    Advance(f);
    return v;
  }
  double Phase() const { return phase_; }

 private:
  void Advance(double f) {
    phase_ += f / SampleRate;
    phase_ -= std::floor(phase_);
  }
  static float Blep(double t, double dtp) {
    if (dtp <= 0) return 0;
    if (t < dtp) {
      t /= dtp;
      return float(t + t - t * t - 1);
    }
    if (t > 1 - dtp) {
      t = (t - 1) / dtp;
      return float(t * t + t + t + 1);
    }
    return 0;
  }
  double phase_;
};
