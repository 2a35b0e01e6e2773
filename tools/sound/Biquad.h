#pragma once

/// A second-order filter (the audio-cookbook forms). Set may be called between samples, so a
/// filter can sweep.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass, Peak };
  Biquad() = default;
  Biquad(Type type, double freq, double q, double gainDb = 0) { Set(type, freq, q, gainDb); }
  void Set(Type type, double freq, double q, double gainDb = 0);
  /// A filter given by its coefficients (a0 already divided out).
  static Biquad Raw(double b0, double b1, double b2, double a1, double a2);
  float Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
