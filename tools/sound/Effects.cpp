#include "Effects.h"

#include <algorithm>

#include "Biquad.h"
#include "Noise.h"
#include "Osc.h"
#include "Reverb.h"

namespace {

using BT = Biquad::Type;
constexpr double MaxEffect = 1.5;
constexpr double LeadSilence = 0.004;  // silence before every effect

/// Caps an effect at the longest length allowed and gives it its final touch. A drive above 1
/// rounds off the first sharp peak of an impact so that its body is not lost under it: a crash
/// then sounds as loud as a beep of the same peak.
Samples Done(Samples s, double fadeOutMs = 25, double drive = 1) {
  if (s.size() > Len(MaxEffect - LeadSilence)) s.resize(Len(MaxEffect - LeadSilence));
  if (drive > 1) {
    Normalize(s, 0);
    for (float& v : s) v = SoftClip(float(drive) * v);
  }
  FinishEffect(s, 2, fadeOutMs);
  // A rounded-off impact is nearly square at its peak and the encoder overshoots such edges by
  // a fraction of a decibel, so it is left a little lower to decode at about -1 dBFS.
  if (drive > 1) Normalize(s, -1.4);
  // A few milliseconds of silence in front: the encoder smears a sharp attack a little ahead of
  // itself, and this way the smear starts from silence rather than with a step.
  s.insert(s.begin(), Len(LeadSilence), 0.0f);
  return s;
}

/// Shortens a sound to the given length, fading its last 30 ms so the cut does not click.
void Cut(Samples& s, double seconds) {
  s.resize(Len(seconds), 0.0f);
  const size_t fade = std::min(s.size(), Len(0.03));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
}

/// A struck metal or glass body: inharmonic partials (ratio, level), the higher ones dying sooner.
Samples Struck(double f, double seconds, const std::vector<std::pair<double, double>>& partials, double tau,
               double attack = 0.001, bool spread = false) {
  Samples s(Len(seconds), 0.0f);
  double phase = 0;
  for (const auto& [ratio, level] : partials) {
    // Spread phases keep the partials from all peaking together at the strike.
    Osc o(spread ? phase : 0);
    phase += 0.382;
    const double pf = f * ratio, ptau = tau / std::sqrt(ratio);
    for (size_t i = 0; i < s.size(); ++i) {
      const double t = double(i) / SampleRate;
      s[i] += float(level) * o.Sine(pf) * AttackDecay(t, attack, ptau);
    }
  }
  return s;
}

/// A sine whose pitch falls exponentially from f0 towards f1: the body of thumps and booms.
Samples Drop(double f0, double f1, double fall, double seconds, double tau, double attack = 0.002) {
  Osc o;
  return Render(seconds, [&](double t) {
    const double f = f1 + (f0 - f1) * std::exp(-t / fall);
    return o.Sine(f) * AttackDecay(t, attack, tau);
  });
}

/// Filtered noise with a cutoff that moves along a curve (time, Hz) and an attack-decay envelope.
Samples NoiseSweep(uint64_t seed, double seconds, BT type, const std::vector<std::pair<double, double>>& cutoff,
                   double q, double attack, double tau) {
  Noise n(seed);
  Biquad b;
  return Render(seconds, [&](double t) {
    b.Set(type, Curve(t, cutoff), q);
    return b.Process(n.White()) * AttackDecay(t, attack, tau);
  });
}

/// Little shards: many short struck bodies at random times, denser at the start.
Samples Shards(uint64_t seed, double seconds, int count, double fLo, double fHi, double tauLo, double tauHi,
               double spread) {
  Noise n(seed);
  Samples s(Len(seconds), 0.0f);
  for (int k = 0; k < count; ++k) {
    const double u = n.Uniform();
    const double at = spread * u * u;
    const double f = n.Range(fLo, fHi);
    const double tau = n.Range(tauLo, tauHi);
    const double level = n.Range(0.25, 1.0) * (1 - 0.6 * u);
    Samples piece = Struck(f, std::min(seconds - at, tau * 6), {{1, 1}, {1.51 + 0.2 * n.Uniform(), 0.5}, {2.37, 0.3}},
                           tau);
    MixAt(s, piece, at, float(level));
  }
  Cut(s, seconds);
  return s;
}

/// A struck hollow body: the input rung through parallel resonances (frequency, Q, level).
struct Mode {
  double f, q, level;
};
Samples Resonate(const Samples& in, const std::vector<Mode>& modes) {
  Samples out(in.size(), 0.0f);
  for (const Mode& m : modes) {
    Biquad bp(BT::BandPass, m.f, m.q);
    for (size_t i = 0; i < in.size(); ++i) out[i] += float(m.level) * bp.Process(in[i]);
  }
  return out;
}

/// A struck body heard through a small speaker: a short burst of noise rung through modes
/// (frequency, ring time in seconds, level); each mode's Q follows from its ring time (Q = pi f
/// tau), so the body decays as fast as it is built to rather than ringing as lines.
struct Ring {
  double f, tau, level;
};
Samples Knock(uint64_t seed, double seconds, double excite, const std::vector<Ring>& rings) {
  Noise n(seed);
  const Samples burst = Render(seconds, [&](double t) { return n.White() * AttackDecay(t, 0.0002, excite); });
  // A narrow band passes little of the burst: each mode is lifted back by its bandwidth, so the
  // levels given are the levels heard.
  std::vector<Mode> modes;
  for (const Ring& r : rings) {
    const double q = std::max(0.7, Pi * r.f * r.tau);
    modes.push_back({r.f, q, r.level * std::sqrt(q)});
  }
  Samples out = Resonate(burst, modes);
  Normalize(out, 0);
  return out;
}

/// The contact click of an impact: a few milliseconds of noise in a band of the speaker's range.
Samples Contact(uint64_t seed, double centre, double tau, double q = 0.9) {
  Samples s = NoiseSweep(seed, std::min(0.06, tau * 10), BT::BandPass, {{0, centre}}, q, 0.0002, tau);
  Normalize(s, 0);
  return s;
}

/// The snap of a hard contact: a few milliseconds of tone sweeping down from the top of the
/// speaker's range. Being a tone rather than noise, it carries its energy without a needle of a
/// peak, so the first instant of an impact stands out as loud, not merely as sharp.
Samples Snap(double from, double to, double tau) {
  Osc o;
  return Render(tau * 8, [&](double t) {
    const double f = to + (from - to) * std::exp(-t / tau);
    return o.Sine(f) * AttackDecay(t, 0.0003, tau);
  });
}

/// Light saturation: the sound driven into a soft curve, for harmonics and a denser body.
void Saturate(Samples& s, double drive) {
  Normalize(s, 0);
  for (float& v : s) v = SoftClip(float(drive) * v);
}

/// Crackle: many tiny bursts of band-passed noise at random times, denser early on.
Samples Crackle(uint64_t seed, double seconds, int count, double fLo, double fHi, double spread) {
  Noise n(seed);
  Samples s(Len(seconds), 0.0f);
  for (int k = 0; k < count; ++k) {
    const double u = n.Uniform();
    const double at = spread * u * u;
    Samples grain = NoiseSweep(seed * 97 + uint64_t(k), 0.012, BT::BandPass, {{0, n.Range(fLo, fHi)}}, 2.5, 0.0003,
                               n.Range(0.0008, 0.003));
    MixAt(s, grain, at, float(n.Range(0.3, 1.0) * (1 - 0.5 * u)));
  }
  Cut(s, seconds);
  return s;
}

/// One bubble: a short sine whose pitch rises as it closes.
Samples Blip(double f, double tau, double rise) {
  Osc o;
  const double seconds = tau * 6;  // the bubble has died away by then
  return Render(seconds, [&](double t) { return o.Sine(f * (1 + rise * t / seconds)) * AttackDecay(t, 0.003, tau); });
}

/// An FM bell tone: bright at the strike, mellowing as it rings.
Samples FmBell(double f, double seconds, double tau, double ratio = 3.5, double index = 2.5) {
  Osc c, m;
  return Render(seconds, [&](double t) {
    const double env = AttackDecay(t, 0.002, tau);
    const double mod = m.Sine(f * ratio) * index * std::exp(-t / (tau * 0.4));
    return c.Sine(f * (1 + mod * 0.08)) * float(env);
  });
}

/// A soft plucked square-ish note for jingles.
Samples Pluck(double f, double seconds, double tau) {
  Osc a, b;
  Biquad lp;
  return Render(seconds, [&](double t) {
    lp.Set(BT::LowPass, 1200 + 5000 * std::exp(-t / 0.08), 0.8);
    const float v = 0.6f * a.Pulse(f, 0.3) + 0.4f * b.Sine(f * 2);
    return lp.Process(v) * AttackDecay(t, 0.003, tau);
  });
}

}  // namespace

Samples ClickDown() {
  Noise n(11);
  Osc o;
  Biquad bp(BT::BandPass, 3000, 1.5);
  Samples s = Render(0.06, [&](double t) {
    const float tick = bp.Process(n.White()) * AttackDecay(t, 0.0003, 0.002);
    return 0.8f * tick + 0.7f * o.Sine(1900 - 4000 * t) * AttackDecay(t, 0.0005, 0.012);
  });
  return Done(s, 8);
}

Samples ClickUp() {
  Noise n(12);
  Osc o;
  Biquad bp(BT::BandPass, 5000, 1.5);
  Samples s = Render(0.05, [&](double t) {
    const float tick = bp.Process(n.White()) * AttackDecay(t, 0.0003, 0.0015);
    return 0.7f * tick + 0.6f * o.Sine(2600 + 6000 * t) * AttackDecay(t, 0.0005, 0.008);
  });
  return Done(s, 8);
}

Samples CoinReturn() {
  // Coins tumbling into a metal tray: clinks coming faster and softer, over a short tray rattle.
  Noise n(21);
  Samples s(Len(1.1), 0.0f);
  double at = 0.02, gap = 0.11;
  for (int k = 0; k < 10; ++k) {
    const double f = n.Range(2300, 3600);
    MixAt(s, Struck(f, 0.35, {{1, 1}, {2.32, 0.55}, {4.25, 0.3}, {6.63, 0.15}}, 0.12), at,
          float(1.0 - 0.06 * k));
    at += gap * n.Range(0.7, 1.2);
    gap *= 0.8;
  }
  MixAt(s, NoiseSweep(22, 0.5, BT::BandPass, {{0, 4000}, {0.5, 2500}}, 2, 0.02, 0.12), 0.03, 0.25f);
  Cut(s, 1.1);
  return Done(Reverb::Apply(s, 0.25, 0.4, 0.5, 0.3), 60, 1.5);
}

Samples Tire(int v) {
  // Rubber on asphalt: a squeal whose pitch wanders as the tread grips and lets go, never a pure
  // line (its pitch jitters a few per cent, smeared by slow noise), with its second and third
  // harmonics, over a broad hiss of the rubber scrubbing the road. The tire bites first: a
  // yelp louder than what follows, then the slide settles (and one car's tires bite twice).
  // Everything moves smoothly, sample to
  // sample, so nothing clicks. Eight screeches: pitch, length, pitch contour (semitones over
  // the length), wobble, how rough the slipping is, how much hiss.
  struct Shape {
    double f, seconds;
    std::vector<std::pair<double, double>> contour;
    double wobbleRate, wobbleDepth, jitter, hiss;
    double second = 0;  // a second tire squealing at this pitch ratio, 0 for none
    double rebite = 0;  // when the tires bite again, seconds in, 0 for never
  };
  static const Shape Shapes[] = {
      {1050, 0.80, {{0, 0}, {0.3, 1}, {1, -2}}, 7, 0.010, 0.035, 0.9},
      {1350, 0.60, {{0, -1}, {0.5, 2}, {1, 1}}, 11, 0.015, 0.04, 1.0},
      {880, 1.10, {{0, 2}, {0.4, 0}, {1, -4}}, 5, 0.008, 0.03, 0.9},
      {1600, 0.45, {{0, 0}, {1, 3}}, 14, 0.020, 0.05, 1.0},
      {1200, 0.95, {{0, 0}, {0.2, -1}, {0.5, 1}, {0.8, -1}, {1, -3}}, 9, 0.025, 0.035, 0.9},
      {760, 1.30, {{0, -2}, {0.5, 1}, {1, -1}}, 4, 0.012, 0.035, 0.9},
      {1900, 0.70, {{0, 1}, {0.6, -1}, {1, -5}}, 16, 0.010, 0.08, 1.3},
      {900, 1.00, {{0, 3}, {0.3, 4}, {1, 0}}, 6, 0.030, 0.06, 1.1, 1.41, 0.42},
  };
  const Shape& sh = Shapes[std::clamp(v, 1, 8) - 1];
  Noise n(100 + uint64_t(v));
  Osc w, t1, t2, t3, s1, s2;
  // Slow noise that roughens the pitch and the level of the squeal.
  Biquad roughPitch(BT::LowPass, 40, 0.7), roughLevel(BT::LowPass, 25, 0.7);
  // The hiss sits in a band of its own for each screech, over the squeal's pitch.
  Biquad hissHp(BT::HighPass, sh.f * 1.4, 0.7), hissLp(BT::LowPass, std::min(9000.0, sh.f * 5), 0.7),
      scrub(BT::BandPass, sh.f * 1.5, 1.2);
  Samples s = Render(sh.seconds, [&](double t) {
    const double u = t / sh.seconds;
    const double jitter = 1 + sh.jitter * 6 * roughPitch.Process(n.White());
    const double f = sh.f * Semis(Curve(u, sh.contour)) * (1 + sh.wobbleDepth * w.Sine(sh.wobbleRate)) * jitter;
    const float level = std::clamp(1 + 4 * roughLevel.Process(n.White()), 0.3f, 1.7f);
    float tone = level * (t1.Sine(f) + 0.45f * t2.Sine(2 * f) + 0.2f * t3.Sine(3 * f));
    if (sh.second > 0) tone += level * (s1.Sine(f * sh.second) + 0.4f * s2.Sine(2 * f * sh.second));
    const float white = n.White();
    const float hiss = hissLp.Process(hissHp.Process(white)) + 1.5f * scrub.Process(white);
    // The bite: a yelp over the first few hundredths, then the slide.
    double bite = 1 + 2.2 * std::exp(-std::max(0.0, t - 0.012) / 0.012);
    if (sh.rebite > 0 && t > sh.rebite) {
      const double r = t - sh.rebite;
      bite += 1.6 * (1 - std::exp(-r / 0.004)) * std::exp(-std::max(0.0, r - 0.012) / 0.03);
    }
    const float env = Trapezoid(t, 0.004, sh.seconds - 0.2, 0.2) * float(bite);
    return env * (0.5f * tone + float(sh.hiss) * hiss);
  });
  return Done(s, 40);
}

Samples Hit(int v) {
  // A car crash: the bang of the bodies meeting (the click of the contact and a short burst of
  // noise through the panels' modes, dying within a few hundredths), the thump of the bodies,
  // sheet metal crumpling for a good while (a dense crunch of small buckles thinning out, each a
  // grain of noise, not a ringing line), and debris. Three crashes: the first a heavy, short,
  // dull smash of bumpers and bonnets; the second a sideswipe, metal scraping along metal long
  // after the bang; the third a bright one, the windscreen bursting and its glass raining down.
  // The crumple and the rest are driven into a soft curve for their density; the bang is laid on
  // top afterwards, so it keeps its edge.
  v = std::clamp(v, 1, 3);
  const double seconds = v == 1 ? 0.75 : v == 2 ? 1.2 : 1.1;
  Samples s(Len(seconds), 0.0f);
  // The thump of the bodies, the heavy smash's the deepest.
  MixAt(s, Drop(v == 1 ? 150 : 180, 70, 0.05, 0.35, v == 1 ? 0.09 : 0.06), 0, v == 1 ? 0.12f : 0.2f);
  MixAt(s, NoiseSweep(200 + uint64_t(v), 0.5, BT::LowPass,
                      v == 1 ? std::vector<std::pair<double, double>>{{0, 3500}, {0.08, 1600}, {0.4, 600}}
                             : std::vector<std::pair<double, double>>{{0, 7000}, {0.08, 3000}, {0.5, 900}},
                      0.9, 0.001, v == 1 ? 0.09 : 0.07),
        0, 0.9f);
  // The crumple: buckles through the panels' broad resonances, thinning out.
  const double crunchLo = v == 1 ? 400 : 700, crunchHi = v == 1 ? 2200 : 4000;
  Samples crunch = Crackle(240 + uint64_t(v), 0.7, v == 1 ? 160 : 70, crunchLo, crunchHi, v == 1 ? 0.6 : 0.45);
  const std::vector<Mode> panels = v == 1 ? std::vector<Mode>{{450, 2.5, 1}, {800, 3, 0.8}, {1300, 3, 0.5}}
                                          : std::vector<Mode>{{700, 3, 1}, {1200, 3, 0.8}, {2100, 3, 0.6}};
  MixAt(s, Resonate(crunch, panels), 0.005, v == 1 ? 2.6f : 1.6f);
  MixAt(s, crunch, 0.005, 0.6f);
  if (v == 2) {
    // A long scrape of metal on metal: a rough band of noise wandering in pitch.
    Noise n(210);
    Biquad bp, bp2;
    Osc lfo;
    Samples scrape = Render(0.9, [&](double t) {
      const double f = 1100 + 400 * lfo.Sine(5) + 250 * std::sin(t * 17);
      bp.Set(BT::BandPass, f, 2.5);
      bp2.Set(BT::BandPass, f * 2.1, 3);
      const float w = n.White();
      const float grain = float(0.6 + 0.4 * std::fabs(std::sin(TwoPi * 31 * t)));  // juddering
      return (bp.Process(w) + 0.5f * bp2.Process(w)) * grain * Trapezoid(t, 0.04, 0.5, 0.36);
    });
    MixAt(s, scrape, 0.1, 1.3f);
  }
  // Debris: bits of trim clattering down.
  MixAt(s, Crackle(225 + uint64_t(v), seconds - 0.2, v == 1 ? 14 : 22, 1200, 5000, seconds * 0.6), 0.12, 0.4f);
  if (v == 3) {
    // The windscreen: a burst of glass, then its pieces raining down, short and bright.
    MixAt(s, NoiseSweep(232, 0.08, BT::HighPass, {{0, 3000}}, 0.7, 0.0005, 0.015), 0.01, 0.5f);
    MixAt(s, Shards(230, 0.9, 20, 3000, 8000, 0.006, 0.018, 0.8), 0.06, 0.3f);
    MixAt(s, Crackle(231, 0.9, 140, 3500, 9000, 1.0), 0.1, 1.1f);
  }
  Cut(s, seconds);
  s = Reverb::Apply(s, 0.15, 0.45, 0.5, 0.15);
  Saturate(s, v == 2 ? 4 : 6);
  Samples bang(Len(0.3), 0.0f);
  MixAt(bang, Contact(250 + uint64_t(v), v == 1 ? 2200 : 3200, 0.0025, 0.6), 0, 1.0f);
  Ring panelsStruck[] = {{v == 1 ? 520.0 : 760.0, 0.02, 1}, {v == 1 ? 910.0 : 1250.0, 0.015, 0.8},
                         {v == 1 ? 1500.0 : 2050.0, 0.01, 0.6}, {v == 1 ? 2300.0 : 3100.0, 0.008, 0.4}};
  MixAt(bang, Knock(255 + uint64_t(v), 0.3, 0.01, {std::begin(panelsStruck), std::end(panelsStruck)}), 0.001, 0.8f);
  Normalize(bang, 0);
  MixAt(s, bang, 0, v == 2 ? 0.95f : v == 1 ? 0.55f : 0.38f);
  return Done(s, 60);
}

Samples Cat(int v) {
  // A meow from a voice through three vocal formants that glide m - e - o - w. The cat starts
  // at once, with a yowl of a push at the front (the cat is thrown, after all), and the voice
  // is built of its harmonics, falling off as a throat's do, so no edge of a wave clicks.
  const bool first = v <= 1;
  const double seconds = first ? 0.8 : 0.6;
  const std::vector<std::pair<double, double>> pitch =
      first ? std::vector<std::pair<double, double>>{{0, 560}, {0.25, 760}, {0.55, 700}, {0.8, 470}}
            : std::vector<std::pair<double, double>>{{0, 720}, {0.12, 900}, {0.4, 960}, {0.6, 740}};
  const std::vector<std::pair<double, double>> f1 = {{0, 700}, {0.3 * seconds, 950}, {0.75 * seconds, 700},
                                                     {seconds, 420}};
  const std::vector<std::pair<double, double>> f2 = {{0, 1900}, {0.3 * seconds, 1700}, {0.75 * seconds, 1100},
                                                     {seconds, 850}};
  constexpr int Harmonics = 10;
  Osc vib;
  std::vector<Osc> voice;
  for (int h = 0; h < Harmonics; ++h) voice.emplace_back(double(h * (h + 1)) / (2 * Harmonics));
  Noise n(300 + uint64_t(v));
  Biquad b1, b2, b3(BT::BandPass, first ? 3000 : 3400, 6);
  Samples s = Render(seconds, [&](double t) {
    const double f = Curve(t, pitch) * (1 + 0.012 * vib.Sine(6.5));
    float src = 0.03f * n.White();
    for (int h = 0; h < Harmonics && f * (h + 1) < 9000; ++h) {
      src += voice[size_t(h)].Sine(f * (h + 1)) * float(1.0 / std::pow(h + 1, 0.9));
    }
    b1.Set(BT::BandPass, Curve(t, f1), 4);
    b2.Set(BT::BandPass, Curve(t, f2), 6);
    float out = 1.0f * b1.Process(src) + 0.6f * b2.Process(src) + 0.25f * b3.Process(src);
    if (!first && t < 0.12) out *= float(0.7 + 0.3 * std::sin(TwoPi * 28 * t));  // a little trill
    const double push = 0.7 + 0.5 * std::exp(-t / 0.08);
    return out * Trapezoid(t, 0.006, seconds - 0.206, 0.2) * float(push);
  });
  return Done(Reverb::Apply(s, 0.12, 0.3, 0.6, 0.15), 40);
}

Samples Bubble(int v) {
  // Bubbles rising through liquid: small fast ones, or (the second) fewer big slow ones. A big
  // bubble opens with a plop (a few milliseconds of noise) and rings with its cavity's
  // overtones and a little gurgle, so a small speaker hears it as well as a large one.
  const bool small = v <= 1;
  Noise n(400 + uint64_t(v));
  const double seconds = small ? 0.9 : 1.1;
  Samples s(Len(seconds), 0.0f);
  const int count = small ? 10 : 6;
  for (int k = 0; k < count; ++k) {
    // The first bubble comes up at once, with the pot or the puddle it follows, and is the
    // biggest; the rest come after it.
    const double at = k == 0 ? 0 : (seconds - 0.25) * (k + 0.6 * n.Uniform()) / count;
    const double f = small ? n.Range(650, 1200) : n.Range(560, 860);
    const double tau = small ? n.Range(0.015, 0.03) : n.Range(0.04, 0.07);
    const float level = k == 0 ? 1.0f : float(n.Range(0.5, 0.85));
    MixAt(s, Blip(f, tau, small ? 1.5 : 0.9), at, level);
    if (!small) {
      MixAt(s, Blip(f * 2.3, tau * 0.7, 0.9), at, 0.7f * level);
      MixAt(s, Blip(f * 3.9, tau * 0.5, 0.9), at, 0.45f * level);
      MixAt(s, Contact(410 + uint64_t(k), 2200, 0.003, 2), at, 0.3f * level);
      MixAt(s, NoiseSweep(420 + uint64_t(k), 0.08, BT::BandPass, {{0, f * 2}, {0.08, f * 3}}, 4, 0.005, 0.02),
            at + 0.01, 0.25f * level);
    }
  }
  Cut(s, seconds);
  return Done(Reverb::Apply(s, 0.15, 0.3, 0.6, 0.1), 40);
}

Samples Boom(int v) {
  // An explosion: the crack of the blast wave, then the blast's body, a low push of air (a tone
  // falling to 55 Hz and a burst of rumble below 300 Hz) under a dense roar of noise
  // closing down from the speaker's top, then a rolling tail of rumble that swells and sinks as
  // it echoes off the buildings, with debris crackling down. The first is one sharp blast; the
  // second is a gas tank going up: a whump that takes a moment to swell, a second blast after
  // it, darker, and a longer roll. The body is driven into a soft curve (a blast is a distorted
  // sound, and so it stays dense); the crack is laid on top afterwards, so it keeps its edge.
  const bool second = v >= 2;
  const double seconds = second ? 1.45 : 1.25;
  Samples body(Len(1.5), 0.0f), attack(Len(1.5), 0.0f);
  auto blast = [&](double at, uint64_t seed, double level, double dark, double swell, double hold) {
    // The roar holds while the fireball burns, then dies away.
    Noise n(seed + 1);
    Biquad lp, hp(BT::HighPass, 300, 0.7);
    const std::vector<std::pair<double, double>> cutoff = {
        {0, 4500 * dark}, {0.15, 2800 * dark}, {hold + 0.1, 1500 * dark}, {hold + 0.6, 600}};
    const double tau = second ? 0.35 : 0.2;
    Samples roar = Render(hold + 0.8, [&](double t) {
      lp.Set(BT::LowPass, Curve(t, cutoff), 0.7);
      const double env = t < hold ? Trapezoid(t, swell, hold, 1) : std::exp(-(t - hold) / tau);
      return hp.Process(lp.Process(n.White())) * float(env);
    });
    MixAt(body, roar, at, float(1.4 * level));
    MixAt(body, Drop(second ? 90 : 110, 55, 0.1, 0.9, second ? 0.3 : 0.22, swell), at,
          float((second ? 0.35 : 0.6) * level));
    MixAt(body, NoiseSweep(seed + 3, 0.9, BT::LowPass, {{0, 320}, {0.5, 180}}, 0.8, swell, hold + 0.2), at,
          float((second ? 0.35 : 0.6) * level));
    // The crack and the punch of the blast wave: broadband, then a band of the speaker's best.
    MixAt(attack, Contact(seed, second ? 2200 : 3200, 0.004, 0.5), at, float(0.5 * level));
    MixAt(attack, Snap(second ? 2500 : 4000, 700, 0.012), at, float(level));
    MixAt(attack, NoiseSweep(seed + 2, 0.15, BT::BandPass, {{0, 2000}, {0.1, 1200}}, 0.8, 0.0005, 0.03), at,
          float(0.7 * level));
  };
  if (second) {
    blast(0, 510, 0.5, 0.75, 0.03, 0.25);
    blast(0.3, 520, 1.0, 0.7, 0.01, 0.7);
  } else {
    blast(0, 500, 1.0, 1.0, 0.003, 0.9);
  }
  // The roll: low rumble swelling and sinking as the echoes come back.
  Noise n(540 + uint64_t(v));
  Biquad rumble(BT::LowPass, second ? 260 : 360, 0.8), grit(BT::BandPass, second ? 700 : 1000, 0.9);
  const double from = second ? 0.5 : 0.3, swells = second ? 3.1 : 4.3;
  Samples roll = Render(seconds - from, [&](double t) {
    const double wave = 0.6 + 0.4 * std::sin(TwoPi * swells * t - Pi / 2);
    const double env = AttackDecay(t, 0.08, second ? 0.6 : 0.7) * wave;
    const float w = n.White();
    return float(env) * (rumble.Process(w) * 0.9f + 0.5f * grit.Process(w));
  });
  MixAt(body, roll, from, second ? 1.3f : 2.0f);
  MixAt(body, Crackle(530 + uint64_t(v), 1.3, second ? 30 : 40, 1200, 5000, 1.0), 0.06, 0.35f);
  Cut(body, seconds);
  body = Reverb::Apply(body, 0.25, 0.7, 0.6, 0.15);
  Saturate(body, 3);
  Normalize(attack, 0);
  MixAt(body, attack, 0, 0.84f);
  return Done(body, 120);
}

Samples GlassBreak(int v) {
  // Glass: a crack, then shards ringing high and scattering; the second is a bigger pane.
  const bool big = v >= 2;
  const double seconds = big ? 1.2 : 0.9;
  Samples s(Len(seconds), 0.0f);
  MixAt(s, NoiseSweep(600 + uint64_t(v), 0.05, BT::HighPass, {{0, 2000}}, 0.7, 0.0005, 0.012), 0, 1.0f);
  MixAt(s, Shards(610 + uint64_t(v), seconds, big ? 45 : 28, big ? 1800 : 2800, big ? 6000 : 8000, 0.02, 0.09,
                  seconds * 0.75),
        0.002, 0.8f);
  if (big) MixAt(s, Shards(620, 0.6, 15, 2500, 7000, 0.02, 0.06, 0.4), 0.25, 0.5f);  // the rest falls out
  Cut(s, seconds);
  return Done(Reverb::Apply(s, 0.2, 0.4, 0.3, 0.2), 60, 2);
}

Samples Bomb(int v) {
  // A rock landing on a car: a sharp crack and a clang, and the roof's sheet metal denting: a
  // burst of noise rung through the panel's modes (each dying within a tenth of a second or so,
  // as a dented panel does, not ringing on as a bell), the panel popping in with a tone bending
  // down, and a crunch; the second lands on the bonnet and crunches the paint and glass. The
  // panel is driven into a soft curve for its density; the crack and clang are laid on top.
  const bool second = v >= 2;
  Samples body(Len(0.8), 0.0f), attack(Len(0.8), 0.0f);
  // The panel's modes (frequency, level), each with a Q of a few dozen: coloured, not lines.
  const std::vector<std::pair<double, double>> modes =
      second ? std::vector<std::pair<double, double>>{{470, 1}, {760, 0.9}, {1130, 0.8}, {1520, 0.7}, {2050, 0.55},
                                                      {2400, 0.45}, {2900, 0.3}}
             : std::vector<std::pair<double, double>>{{420, 0.9}, {650, 1}, {980, 0.85}, {1330, 0.75}, {1800, 0.6},
                                                      {2450, 0.45}, {2900, 0.3}};
  std::vector<Ring> panel;
  for (const auto& [f, level] : modes) panel.push_back({f, 0.025 - 0.005 * f / 1000, level});
  MixAt(body, Knock(705 + uint64_t(v), 0.8, 0.35, panel), 0.001, 1.0f);
  MixAt(body, NoiseSweep(706 + uint64_t(v), 0.6, BT::BandPass, {{0, 1800}, {0.4, 1000}}, 0.9, 0.002, 0.3), 0.003,
        0.4f);
  Osc o, h;
  const double dent = second ? 820 : 680;
  Samples pop = Render(0.2, [&](double t) {
    const double f = dent * (0.75 + 0.25 * std::exp(-t / 0.02));
    return (o.Sine(f) + 0.4f * h.Sine(2.7 * f)) * AttackDecay(t, 0.001, 0.06);
  });
  MixAt(body, pop, 0.006, 0.5f);
  MixAt(body, Drop(150, 80, 0.03, 0.3, 0.05), 0, 0.1f);
  if (second) MixAt(body, Shards(710, 0.5, 14, 1200, 3200, 0.008, 0.02, 0.3), 0.02, 0.35f);
  Saturate(body, 3);
  Samples crack = NoiseSweep(700 + uint64_t(v), 0.03, BT::HighPass, {{0, 1000}}, 0.7, 0.0002, 0.004);
  Biquad top(BT::LowPass, 5000, 0.7);
  for (float& x : crack) x = top.Process(x);
  Normalize(crack, 0);
  MixAt(attack, crack, 0, 1.0f);
  MixAt(attack, Struck(second ? 1150 : 980, 0.2, {{1, 1}, {1.47, 0.8}, {2.09, 0.6}, {2.56, 0.5}}, 0.04, 0.0005, true),
        0.001, 0.8f);
  Normalize(attack, 0);
  MixAt(body, attack, 0, 0.7f);
  return Done(body, 60);
}

Samples Buy(int v) {
  // A till jingle that rises with each purchase of the round: the n-th starts higher and runs longer.
  v = std::clamp(v, 1, 5);
  static const int Root[] = {72, 74, 76, 79, 81};  // C5 D5 E5 G5 A5
  const int root = Root[v - 1];
  const int steps[] = {0, 4, 7, 12, 16, 19};
  Samples s(Len(1.0), 0.0f);
  const int notes = 2 + v / 2 + 1;  // 3, 4, 4, 5, 5 notes
  for (int k = 0; k < notes; ++k) {
    const bool last = k == notes - 1;
    const double f = Midi(root + steps[k]);
    // The till's bell rings its octave too: a small speaker hears the low notes by it, so the
    // lower the note, the stronger its octave against its fundamental.
    const float octave = float(std::clamp(1000 / f, 1.0, 2.0));
    MixAt(s, FmBell(f, last ? 0.6 : 0.25, last ? 0.25 : 0.08, 3.0, 1.8), 0.065 * k, (last ? 1.0f : 0.8f) / octave);
    MixAt(s, FmBell(2 * f, last ? 0.5 : 0.2, last ? 0.18 : 0.06, 3.0, 1.2), 0.065 * k,
          octave * (last ? 0.45f : 0.35f));
    MixAt(s, FmBell(3 * f, last ? 0.4 : 0.15, last ? 0.12 : 0.05, 2.0, 0.8), 0.065 * k,
          (octave - 1) * (last ? 0.5f : 0.4f));
  }
  Cut(s, 0.065 * (notes - 1) + 0.6);
  return Done(Reverb::Apply(s, 0.2, 0.4, 0.4, 0.25), 80);
}

Samples Flame(int v) {
  // Catching fire: a whoosh of noise through a band that opens from 300 Hz to 3 kHz within 15 ms
  // and closes as it settles, with flames crackling; the second flares twice.
  const bool second = v >= 2;
  const double seconds = second ? 1.25 : 0.9;
  constexpr double WhooshAttack = 0.015;
  Noise n(800 + uint64_t(v));
  Biquad band, low(BT::HighPass, 250, 0.7), low2(BT::HighPass, 250, 0.7);
  const std::vector<std::pair<double, double>> centre =
      second ? std::vector<std::pair<double, double>>{{0, 300}, {WhooshAttack, 2200}, {0.3, 1200}, {0.55, 2600},
                                                      {0.8, 900}, {1.25, 500}}
             : std::vector<std::pair<double, double>>{{0, 300}, {WhooshAttack, 3000}, {0.35, 1300}, {0.9, 600}};
  Samples s = Render(seconds, [&](double t) {
    band.Set(BT::BandPass, Curve(t, centre), 0.8);
    float env = AttackDecay(t, WhooshAttack, second ? 0.5 : 0.35);
    if (second) env *= float(0.6 + 0.4 * Bump(t - 0.4, 0.5) + 0.4 * (t < 0.4));
    return low2.Process(low.Process(band.Process(n.White()))) * env;
  });
  MixAt(s, Crackle(820 + uint64_t(v), seconds, second ? 40 : 25, 1500, 6000, seconds - 0.1), 0.02, 0.7f);
  Cut(s, seconds);
  return Done(s, 60);
}

Samples Whistle() {
  // A referee's whistle: a short blast and a long one, the pea rattling the tone. Each blast is
  // tongued: it starts with a sharp push of breath, the pea kicked hard and the tone overblown
  // for a few milliseconds, before it settles into the steady note.
  Noise n(900);
  Osc tone, over, pea;
  Biquad breath(BT::BandPass, 3200, 1.5);
  auto blast = [&](double t, double len) { return Trapezoid(t, 0.008, len - 0.045, 0.035); };
  auto tongue = [&](double t) { return t < 0 ? 0.0 : 2.2 * (1 - std::exp(-t / 0.004)) * std::exp(-t / 0.012); };
  Samples s = Render(1.1, [&](double t) {
    const double env = blast(t, 0.16) + blast(t - 0.26, 0.75);
    const double kick = tongue(t) + tongue(t - 0.26);
    if (env <= 0) return 0.0f;
    const double rattle = pea.Sine(31);
    const double f = 2850 * (1 + 0.03 * rattle + 0.04 * kick);
    const float v = tone.Sine(f) * float(0.75 + 0.25 * rattle) + 0.15f * over.Sine(2 * f);
    return float(env) * (v * float(1 + kick) + 0.12f * float(1 + kick) * breath.Process(n.White()));
  });
  return Done(Reverb::Apply(s, 0.15, 0.5, 0.5, 0.2), 40);
}

Samples Bounce(int v) {
  // A rubbery boing: the slap of the ball on the car, then the ball's body springing down in
  // pitch with a wobble: a bank of harmonics up to 4-5 kHz, the upper ones dying sooner, over a
  // short burst of the rubber's noise; the second is a smaller, tighter ball.
  const bool second = v >= 2;
  const double base = second ? 780 : 620, seconds = second ? 0.45 : 0.6, tau = second ? 0.32 : 0.4;
  Osc wob;
  std::vector<Osc> bank;
  // Schroeder's phases: the harmonics add up to a flat wave rather than a spike.
  for (int h = 0; h < 7; ++h) bank.emplace_back(double(h * (h + 1)) / 14);
  Samples s = Render(seconds, [&](double t) {
    const double spring = 1 + 0.35 * std::exp(-t / 0.03);
    const double f = base * spring * (1 + 0.04 * std::exp(-t / 0.15) * wob.Sine(second ? 17 : 12));
    float tone = 0;
    for (int h = 0; h < 7; ++h) {
      const double k = h + 1;
      tone += bank[size_t(h)].Sine(f * k * (1 + 0.004 * h)) * float(1 / std::sqrt(k)) *
              AttackDecay(t, 0.002, tau / std::pow(k, 0.3));
    }
    return tone;
  });
  // The rubber's body driven a little into a soft curve, for density; the slap goes on top.
  Saturate(s, 2);
  MixAt(s, Contact(1150 + uint64_t(v), 2500, 0.002), 0, 0.5f);
  MixAt(s, NoiseSweep(1155 + uint64_t(v), 0.2, BT::BandPass, {{0, base * 3}}, 2, 0.001, 0.04), 0.001, 0.25f);
  MixAt(s, Drop(200, 120, 0.02, 0.1, 0.025), 0, 0.15f);
  return Done(s, 40);
}

Samples Bip(int v) {
  // A soft beep for choosing and for lines of dialog; the second rises a little.
  const bool second = v >= 2;
  Osc o, h;
  Samples s = Render(second ? 0.11 : 0.13, [&](double t) {
    const double f = second ? 1175 * (1 + 0.9 * t) : 880;
    return (o.Sine(f) + 0.15f * h.Sine(2 * f)) * Trapezoid(t, 0.006, second ? 0.045 : 0.06, 0.05);
  });
  return Done(s, 10);
}

Samples Coin() {
  // The coin: a quick step up of two bright notes.
  Samples s(Len(0.6), 0.0f);
  MixAt(s, Pluck(Midi(83), 0.08, 0.2), 0, 0.9f);     // B5
  MixAt(s, Pluck(Midi(88), 0.52, 0.16), 0.075, 1.0f);  // E6
  Cut(s, 0.6);
  return Done(s, 50, 1.5);
}

Samples Splash() {
  // A water balloon bursting: a slap of water, a wash closing down, droplets.
  Samples s(Len(1.1), 0.0f);
  MixAt(s, NoiseSweep(1000, 0.3, BT::BandPass, {{0, 1800}, {0.3, 900}}, 0.7, 0.002, 0.05), 0, 1.0f);
  MixAt(s, NoiseSweep(1001, 0.9, BT::LowPass, {{0, 5000}, {0.5, 700}}, 0.7, 0.02, 0.18), 0.01, 0.8f);
  Noise n(1002);
  for (int k = 0; k < 14; ++k) {
    const double at = 0.06 + 0.8 * n.Uniform() * n.Uniform();
    MixAt(s, Blip(n.Range(900, 2600), n.Range(0.006, 0.015), 2.0), at, float(n.Range(0.2, 0.5)));
  }
  Cut(s, 1.1);
  return Done(Reverb::Apply(s, 0.15, 0.4, 0.5, 0.1), 60, 2);
}

Samples Thud(int v) {
  // Something heavy dropping onto the road: the weight of it first, a low thump from the road
  // and the object's mass (a tone falling from 120 Hz to 50 Hz and a burst of low rumble), then
  // the knock that carries it on a small speaker (a burst of noise coloured by the road's and the
  // object's modes, 400 Hz to 2.5 kHz, each with a Q of a dozen or so, heard as a knock and not
  // as a note), a dull contact under 2 kHz and a little grit; the second is heavier, lower, and
  // bounces once. The knock and the thump are driven into a soft curve together for density.
  const bool second = v >= 2;
  Samples body(Len(0.7), 0.0f), clicks(Len(0.7), 0.0f);
  auto one = [&](double at, double level, uint64_t seed) {
    const double f = second ? 560 : 640;  // the heavier one knocks lower
    MixAt(clicks, Contact(seed, 1700, 0.002, 0.8), at, float(level));
    MixAt(body, Knock(seed + 1, 0.5, second ? 0.16 : 0.13,
                      {{f * 0.75, 0.008, 0.9}, {f * 1.2, 0.007, 1}, {f * 1.7, 0.006, 0.9}, {f * 2.5, 0.004, 0.6},
                       {f * 3.6, 0.003, 0.3}}),
          at, float(level));
    MixAt(body, NoiseSweep(seed + 2, 0.4, BT::BandPass, {{0, 1500}, {0.3, 900}}, 0.9, 0.001, 0.12), at + 0.002,
          float(0.2 * level));
    // The weight: a falling tone and a burst of rumble under it.
    MixAt(body, Drop(second ? 105 : 125, second ? 45 : 55, 0.04, 0.45, second ? 0.11 : 0.09), at,
          float((second ? 0.22 : 0.3) * level));
    MixAt(body, NoiseSweep(seed + 3, 0.35, BT::LowPass, {{0, 400}, {0.2, 200}}, 0.8, 0.002, 0.06), at,
          float(0.15 * level));
  };
  one(0, 1, 1100 + uint64_t(v));
  if (second) one(0.17, 0.6, 1110);
  Cut(body, 0.7);
  Saturate(body, 2);
  Normalize(clicks, 0);
  MixAt(body, clicks, 0, 0.6f);
  return Done(body, 60);
}

Samples TirePop(int v) {
  // A tire bursting: a bang, then air rushing out (the second with the rubber flapping).
  const bool second = v >= 2;
  Samples s(Len(1.0), 0.0f);
  MixAt(s, NoiseSweep(1200 + uint64_t(v), 0.08, BT::LowPass, {{0, second ? 3500 : 2200}}, 0.7, 0.0003, 0.01), 0,
        1.0f);
  MixAt(s, Drop(second ? 190 : 150, 60, 0.02, 0.2, 0.04, 0.0005), 0, 0.8f);
  Noise n(1210 + uint64_t(v));
  Biquad hp(BT::HighPass, second ? 3000 : 2200, 0.7), flap(BT::LowPass, 300, 0.7);
  Osc flutter;
  Samples hiss = Render(second ? 0.75 : 0.9, [&](double t) {
    float env = AttackDecay(t, 0.01, second ? 0.22 : 0.32);
    env *= float(0.8 + 0.2 * flutter.Sine(18));
    float x = hp.Process(n.White()) * env;
    if (second) x += 1.5f * flap.Process(n.White()) * float(std::max(0.0, std::sin(TwoPi * 11 * t))) * env;
    return x;
  });
  MixAt(s, hiss, 0.01, second ? 0.6f : 0.45f);
  Cut(s, 1.0);
  return Done(s, 60, 2);
}

Samples Pot() {
  // A clay flower pot: a hollow tock, a crunch, and ceramic pieces scattering, small and bright:
  // a light thing breaking, heard above the rock's dent and the heavy thuds.
  Samples s(Len(0.9), 0.0f);
  MixAt(s, NoiseSweep(1300, 0.25, BT::BandPass, {{0, 520}}, 4, 0.001, 0.05), 0, 1.0f);
  MixAt(s, Struck(430, 0.3, {{1, 1}, {2.3, 0.4}}, 0.04), 0, 0.6f);
  MixAt(s, NoiseSweep(1301, 0.3, BT::LowPass, {{0, 4200}, {0.2, 1500}}, 0.7, 0.001, 0.05), 0.005, 0.8f);
  MixAt(s, Shards(1302, 0.8, 16, 1200, 3300, 0.012, 0.035, 0.55), 0.02, 0.6f);
  Cut(s, 0.9);
  return Done(s, 60, 2.5);
}

Samples Puddle() {
  // An oil can splatting: the smack of the can, a thick splat of oil spreading, a gloop with its
  // overtones, then a few sticky drips with their own little clicks.
  Samples body(Len(0.9), 0.0f);
  MixAt(body, NoiseSweep(1400, 0.45, BT::BandPass, {{0, 2200}, {0.3, 900}}, 0.8, 0.002, 0.16), 0, 1.0f);
  Osc o, h, h3;
  Samples gloop = Render(0.35, [&](double t) {
    const double f = 700 * std::exp(-t / 0.1) + 420;
    return (o.Sine(f) + 0.5f * h.Sine(2 * f) + 0.3f * h3.Sine(3.1 * f)) * Bump(t, 0.35);
  });
  MixAt(body, gloop, 0.02, 0.5f);
  Saturate(body, 2.5);
  MixAt(body, Blip(900, 0.03, 1.2), 0.38, 0.35f);
  MixAt(body, Contact(1401, 2500, 0.002, 2), 0.38, 0.15f);
  MixAt(body, Blip(1100, 0.025, 1.2), 0.55, 0.3f);
  MixAt(body, Contact(1402, 2800, 0.002, 2), 0.55, 0.12f);
  MixAt(body, Blip(800, 0.03, 1.0), 0.7, 0.25f);
  Samples smack = Contact(1403, 1800, 0.004, 0.7);
  MixAt(body, smack, 0, 1.6f);
  Cut(body, 0.9);
  return Done(body, 50);
}

Samples Startup() {
  // The start-up jingle: a quick rising arpeggio that lands on a bright ringing chord.
  Samples s(Len(1.5), 0.0f);
  const int run[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int k = 0; k < 4; ++k) MixAt(s, Pluck(Midi(run[k]), 0.3, 0.1), 0.09 * k, 0.8f);
  for (int note : {84, 88, 91}) MixAt(s, FmBell(Midi(note), 1.0, 0.4, 2.0, 1.2), 0.36, 0.45f);
  MixAt(s, Pluck(Midi(60), 0.8, 0.3), 0.36, 0.5f);
  Cut(s, 1.3);
  return Done(Reverb::Apply(s, 0.3, 0.6, 0.4, 0.2), 150);
}

Samples Chime() {
  // A two-tone chime of bell partials, ringing out.
  Samples s(Len(1.45), 0.0f);
  const std::vector<std::pair<double, double>> bell = {{1, 1}, {2.0, 0.5}, {2.76, 0.35}, {4.07, 0.2}, {5.4, 0.1}};
  MixAt(s, Struck(Midi(79), 1.2, bell, 0.5, 0.002), 0, 0.8f);  // G5
  MixAt(s, Struck(Midi(88), 1.2, bell, 0.5, 0.002), 0.18, 1.0f);  // E6
  Cut(s, 1.25);
  return Done(Reverb::Apply(s, 0.35, 0.6, 0.4, 0.2), 150);
}

Samples Pinball(int v) {
  // A bumper's ding: a snap and a bright electric bell; the second a two-tone bing-bong.
  const bool second = v >= 2;
  Samples s(Len(0.6), 0.0f);
  MixAt(s, NoiseSweep(1500 + uint64_t(v), 0.02, BT::HighPass, {{0, 2000}}, 0.7, 0.0003, 0.003), 0, 0.6f);
  if (!second) {
    MixAt(s, Struck(1568, 0.55, {{1, 1}, {2.76, 0.3}, {5.4, 0.1}}, 0.14), 0, 1.0f);
    Osc sq;
    MixAt(s, Render(0.08, [&](double t) { return sq.Pulse(784, 0.5) * AttackDecay(t, 0.001, 0.02); }), 0, 0.3f);
  } else {
    MixAt(s, Struck(1175, 0.25, {{1, 1}, {2.0, 0.3}, {3.0, 0.15}}, 0.07), 0, 1.0f);
    MixAt(s, Struck(1760, 0.45, {{1, 1}, {2.0, 0.3}, {3.0, 0.15}}, 0.11), 0.07, 0.9f);
  }
  Cut(s, 0.6);
  return Done(s, 60, 1.5);
}
