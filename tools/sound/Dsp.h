#pragma once
// The building blocks the sound recipes share: sample buffers at 44.1 kHz mono, mixing,
// envelopes, pitch helpers and the final touch (DC removal, peak normalisation, fades).
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;

using Samples = std::vector<float>;

/// Samples in a length of time (rounded to the nearest sample).
inline size_t Len(double seconds) { return size_t(std::lround(std::max(0.0, seconds) * SampleRate)); }
/// The frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
/// Semitones as a frequency ratio.
inline double Semis(double s) { return std::pow(2.0, s / 12.0); }

/// A buffer of the given length filled by f(t), t in seconds from its start.
Samples Render(double seconds, const std::function<float(double t)>& f);
/// Adds src into dst starting at the given time (seconds), growing dst as needed; the last few
/// tenths of a second of src fade out.
void MixAt(Samples& dst, const Samples& src, double at, float gain = 1);
/// Adds src into dst at a sample offset; samples past the end wrap to the start (for loops).
void MixWrapped(Samples& dst, const Samples& src, size_t at, float gain = 1);
void Scale(Samples& s, float gain);

/// Linear attack to 1, then exponential decay with the time constant tau.
inline float AttackDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / tau));
}
/// Attack, hold at 1, linear release to 0 by the end.
inline float Trapezoid(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  if (t < attack + hold) return 1;
  const double r = (t - attack - hold) / release;
  return r >= 1 ? 0.0f : float(1 - r);
}
/// A smooth 0..1..0 bump over [0, len] (a raised cosine).
inline float Bump(double t, double len) {
  if (t <= 0 || t >= len) return 0;
  return float(0.5 - 0.5 * std::cos(TwoPi * t / len));
}
/// Straight-line interpolation between points (t, v), held flat outside them.
double Curve(double t, const std::vector<std::pair<double, double>>& points);

/// Soft saturation, for warmth and for taming peaks before normalising.
inline float SoftClip(float x) { return float(std::tanh(x)); }

float Peak(const Samples& s);
double Rms(const Samples& s);

/// The final touch for an effect: DC removed, peak normalised to -1 dBFS, short fades at both
/// ends so that neither starts nor stops with a click.
void FinishEffect(Samples& s, double fadeInMs = 2, double fadeOutMs = 25);
/// Peak normalisation to a level in dBFS.
void Normalize(Samples& s, double dbfs);
/// Holds every sample at or under the ceiling (linear) with a smooth gain: the gain dips over
/// the attack time ahead of a peak and recovers over the release time, so nothing is squared off.
void LimitPeaks(Samples& s, float ceiling, double attackMs = 2, double releaseMs = 60);
