// The traffic ambience: 48 s of road heard from a bridge. A bed of engine rumble, cars passing at
// different distances and speeds with their pitch falling as they go by, and now and then a far
// horn. Passing cars and horns are mixed with their tails wrapped to the start; the noise bed is
// rendered a little longer and its end cross-faded over its start, so the loop has no seam.
#include "Biquad.h"
#include "Noise.h"
#include "Osc.h"
#include "Recipes.h"
#include "Reverb.h"

namespace {

using BT = Biquad::Type;
constexpr double LoopSeconds = 48;
constexpr double LoopFade = 3;  // the bed's cross-fade at the loop point
constexpr double SpeedOfSound = 343;  // metres a second

/// One car going by: its closest distance (m), speed (m/s), engine pitch and loudness.
Samples PassingCar(Noise& n, double distance, double speed, double engineHz, double level) {
  const double span = 70;  // metres either side of the closest point that we hear
  const double seconds = 2 * span / speed;
  const double tc = seconds / 2;
  Osc e1, e2, e3;
  Biquad engine, tires(BT::BandPass, n.Range(600, 1000), 0.8), air;
  double lastR = std::hypot(span, distance);
  const double gear = n.Range(0.97, 1.03);
  return Render(seconds, [&](double t) {
    const double x = speed * (t - tc);
    const double r = std::hypot(x, distance);
    const double radial = (r - lastR) * SampleRate;  // metres a second, negative while it comes nearer
    lastR = r;
    const double doppler = SpeedOfSound / (SpeedOfSound + radial);
    const double f = engineHz * gear * doppler;
    const float tone = e1.Saw(f) + 0.5f * e2.Saw(f * 2.01) + 0.3f * e3.Pulse(f * 0.5, 0.3);
    const double near = distance / r;  // 1 at the closest point
    engine.Set(BT::LowPass, 250 + 1400 * near * near, 0.8);
    air.Set(BT::LowPass, 1500 + 5000 * near, 0.7);
    const float roar = tires.Process(n.White());
    const double gain = level * near * Bump(t, seconds);
    return float(gain) * air.Process(0.35f * engine.Process(tone) + 0.9f * roar);
  });
}

/// A horn far down the road: two detuned square notes, muffled.
Samples Horn(double f, double seconds) {
  Osc a, b;
  Biquad lp(BT::LowPass, 1200, 0.8);
  return Render(seconds, [&](double t) {
    const float v = a.Pulse(f, 0.5) + b.Pulse(f * 1.26, 0.5);
    return lp.Process(v) * Trapezoid(t, 0.02, seconds - 0.08, 0.06);
  });
}

}  // namespace

Samples MakeAmbience() {
  const size_t length = Len(LoopSeconds);
  Noise n(7000);

  // The bed: a low rumble of engines with a slow swell, rendered past the loop point.
  const size_t bedLen = length + Len(LoopFade);
  Samples bed(bedLen);
  {
    Biquad lp(BT::LowPass, 140, 0.7), mid(BT::BandPass, 500, 0.6), subsonic(BT::HighPass, 30, 0.7);
    Osc swell, hum1, hum2;
    for (size_t i = 0; i < bedLen; ++i) {
      const double s = 0.75 + 0.25 * swell.Sine(1.0 / 9.6);
      const float rumble = lp.Process(n.Brown()) * 1.4f + 0.08f * hum1.Saw(52) * float(s) + 0.05f * hum2.Saw(71.5);
      bed[i] = float(s) * (subsonic.Process(rumble) + 0.12f * mid.Process(n.White()));
    }
  }
  Samples out(length, 0.0f);
  const size_t fade = Len(LoopFade);
  for (size_t i = 0; i < length; ++i) {
    if (i < fade) {
      const double u = double(i) / double(fade);
      out[i] = float(bed[i] * std::sin(Pi / 2 * u) + bed[length + i] * std::cos(Pi / 2 * u));
    } else {
      out[i] = bed[i];
    }
  }
  Scale(out, 0.35f);

  // Cars passing, near and far, both ways.
  double t = 0;
  while (t < LoopSeconds) {
    const double distance = n.Uniform() < 0.3 ? n.Range(4, 8) : n.Range(10, 40);
    const double speed = n.Range(12, 25);
    const double engine = n.Range(55, 130);
    Samples car = PassingCar(n, distance, speed, engine, n.Range(0.5, 0.9));
    MixWrapped(out, car, Len(t), 1.0f);
    t += n.Range(0.8, 2.6);
  }

  // Three far horns.
  Samples horns(length, 0.0f);
  const double hornAt[] = {7.3, 22.9, 38.4};
  const double hornHz[] = {392, 349, 440};
  for (int k = 0; k < 3; ++k) {
    MixWrapped(horns, Horn(hornHz[k], 0.35), Len(hornAt[k]), 0.08f);
    if (k == 1) MixWrapped(horns, Horn(hornHz[k], 0.5), Len(hornAt[k] + 0.45), 0.08f);
  }
  // The horns echo off the buildings: reverb run twice round so its tail wraps too.
  Reverb room(0.8, 0.5);
  for (int lap = 0; lap < 2; ++lap) {
    for (size_t i = 0; i < length; ++i) {
      const float r = room.Process(horns[i]);
      if (lap == 1) out[i] += horns[i] + 1.5f * r;
    }
  }
  for (float& v : out) v = SoftClip(v);
  Normalize(out, -1);
  return out;
}
