// The music: an upbeat loop in C major at 125 beats a minute, 36 bars (69.12 s): drums, a
// bouncing bass, off-beat chord stabs with a pad, and a lead melody. The sections differ: the
// theme's drums keep straight eighths on the hi-hat; the answer pushes harder, with sixteenths
// and ghost notes on the snare; the theme's return is the fullest, four on the floor with an
// open hi-hat on every off-beat; the bridge drops to a half-time beat with plucked arpeggios, a
// bell lead and long bass notes; and the turnaround climbs back, its riff and a swell of noise
// running into the top of the loop. Every phrase ends on a fill of its own with a cymbal on the
// next downbeat. Hits vary a little in strength, as a
// player's would. Every note is mixed into one loop-long buffer with its tail wrapped to the
// start, so the end runs straight into the beginning.
#include <map>
#include <sstream>
#include <string>

#include "Biquad.h"
#include "Noise.h"
#include "Osc.h"
#include "Recipes.h"
#include "Reverb.h"

namespace {

using BT = Biquad::Type;

constexpr size_t Sixteenth = 5292;  // 125 bpm: a beat is 21168 samples exactly
constexpr size_t Bar = 16 * Sixteenth;
constexpr int Bars = 36;
constexpr double SixteenthSec = double(Sixteenth) / SampleRate;

/// One chord a bar: its root (MIDI, octave 3) and whether it is minor.
struct Chord {
  int root;
  bool minor;
};

Chord ChordOf(const std::string& name) {
  static const std::map<char, int> Root = {{'C', 48}, {'D', 50}, {'E', 52}, {'F', 53}, {'G', 55}, {'A', 57}, {'B', 59}};
  return Chord{Root.at(name[0]), name.size() > 1 && name[1] == 'm'};
}

/// A note name such as "C5", "F#4" or "Bb3" as a MIDI number; -1 for a rest "r".
int NoteOf(const std::string& n) {
  if (n == "r") return -1;
  static const std::map<char, int> NoteStep = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  int note = NoteStep.at(n[0]);
  size_t i = 1;
  if (n[i] == '#') ++note, ++i;
  else if (n[i] == 'b') --note, ++i;
  return note + 12 * (std::stoi(n.substr(i)) + 1);
}

struct Note {
  int midi;
  size_t start;  // samples from the loop's start
  int sixteenths;
};

/// Parses melody bars ("E5:2 G5:2 C6:4 ..." with lengths in sixteenths; "|" between bars),
/// starting at the given bar.
void AddMelody(std::vector<Note>& out, int firstBar, const std::string& text) {
  std::istringstream in(text);
  std::string tok;
  size_t at = size_t(firstBar) * Bar;
  while (in >> tok) {
    if (tok == "|") continue;
    const size_t colon = tok.find(':');
    const int len = std::stoi(tok.substr(colon + 1));
    const int midi = NoteOf(tok.substr(0, colon));
    if (midi >= 0) out.push_back(Note{midi, at, len});
    at += size_t(len) * Sixteenth;
  }
}

// The tunes. A: the main theme; B: the answer; C: the bridge; then a four-bar turnaround.
const char* ThemeA =
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 | C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2 | "
    "F5:4 A5:4 G5:2 F5:2 E5:2 D5:2 | E5:2 G5:2 C6:4 D6:2 C6:2 G5:4 | B5:2 D6:2 B5:2 G5:2 A5:4 B5:4 | "
    "C6:3 A5:1 F5:4 A5:2 C6:2 A5:4 | G5:4 B5:2 D6:2 G5:8";
const char* ThemeB =
    "A5:6 G5:2 E5:4 C5:4 | F5:6 G5:2 A5:4 C6:4 | G5:6 E5:2 C5:4 E5:4 | D5:4 G5:4 B5:4 D6:4 | "
    "E6:6 D6:2 C6:4 A5:4 | C6:6 A5:2 F5:4 A5:4 | B5:4 A5:2 G5:2 F5:2 E5:2 D5:4 | "
    "D5:2 E5:2 F5:2 G5:2 A5:2 B5:2 D6:4";
const char* ThemeC =
    "A5:4 C6:4 A5:4 F5:4 | B5:4 D6:4 B5:4 G5:4 | G5:4 B5:4 E6:4 B5:4 | C6:8 A5:4 E5:4 | "
    "F5:4 A5:4 D6:4 A5:4 | B5:4 D6:4 G6:4 D6:4 | E6:4 C6:4 G5:4 E5:4 | D5:4 G5:4 B5:4 r:4";
const char* Turnaround =
    "E5:2 G5:2 C6:2 G5:2 E6:4 D6:4 | C6:2 A5:2 E5:2 A5:2 C6:4 E6:4 | C6:2 r:2 A5:2 r:2 F5:2 A5:2 C6:2 D6:2 | "
    "G5:2 A5:2 B5:2 D6:2 r:8";

const char* BarChords[Bars] = {
    "C", "G", "Am", "F", "C", "G", "F", "G",    // A
    "Am", "F", "C", "G", "Am", "F", "G", "G",   // B
    "C", "G", "Am", "F", "C", "G", "F", "G",    // A again
    "F", "G", "Em", "Am", "Dm", "G", "C", "G",  // C
    "C", "Am", "F", "G",                        // turnaround
};

// ---- Instruments: each renders one note as a buffer. ----

Samples Kick() {
  Osc o;
  Noise n(30);
  return Render(0.35, [&](double t) {
    const double f = 48 + 110 * std::exp(-t / 0.03);
    return o.Sine(f) * AttackDecay(t, 0.001, 0.13) + 0.25f * n.White() * float(std::exp(-t / 0.002));
  });
}

Samples Snare() {
  Noise n(31);
  Osc body;
  Biquad hp(BT::HighPass, 1400, 0.7), lp(BT::LowPass, 9000, 0.7);
  return Render(0.25, [&](double t) {
    const float noise = lp.Process(hp.Process(n.White())) * AttackDecay(t, 0.001, 0.07);
    return 0.9f * noise + 0.6f * body.Sine(185 + 40 * std::exp(-t / 0.01)) * AttackDecay(t, 0.001, 0.04);
  });
}

Samples Hat(double tau, uint64_t seed) {
  Noise n(seed);
  Biquad hp(BT::HighPass, 7500, 0.9);
  return Render(tau * 6, [&](double t) { return hp.Process(n.White()) * AttackDecay(t, 0.0005, tau); });
}

Samples Tom(double f) {
  Osc o;
  Noise n(32);
  Biquad bp(BT::BandPass, f * 3, 1.2);
  return Render(0.4, [&](double t) {
    const double ff = f * (1 + 0.5 * std::exp(-t / 0.02));
    return o.Sine(ff) * AttackDecay(t, 0.001, 0.12) + 0.3f * bp.Process(n.White()) * AttackDecay(t, 0.001, 0.03);
  });
}

Samples Cymbal() {
  Noise n(33);
  Biquad hp(BT::HighPass, 4500, 0.7), bp(BT::BandPass, 6500, 0.8);
  return Render(1.6, [&](double t) {
    const float x = n.White();
    return (hp.Process(x) + 0.5f * bp.Process(x)) * AttackDecay(t, 0.001, 0.45);
  });
}

/// The bridge's arpeggio: a soft plucked string.
Samples Pluck(int midi, double seconds) {
  Osc a, b;
  Biquad lp;
  const double f = Midi(midi);
  return Render(seconds + 0.1, [&](double t) {
    lp.Set(BT::LowPass, 800 + 4000 * std::exp(-t / 0.04), 0.7);
    return lp.Process(0.7f * a.Triangle(f) + 0.3f * b.Saw(f)) * AttackDecay(t, 0.002, 0.18) *
           Trapezoid(t, 0, seconds, 0.1);
  });
}

/// The bridge's lead: a bell-like tone, bright at the strike.
Samples Bell(int midi, double seconds) {
  Osc c, m;
  const double f = Midi(midi);
  return Render(seconds + 0.15, [&](double t) {
    const double index = 1.2 * std::exp(-t / 0.15) + 0.2;
    return c.Sine(f * (1 + 0.05 * index * m.Sine(f * 2))) * AttackDecay(t, 0.004, 0.5) *
           Trapezoid(t, 0, seconds, 0.15);
  });
}

Samples Bass(int midi, double seconds) {
  Osc saw, sub;
  Biquad lp;
  const double f = Midi(midi);
  return Render(seconds + 0.05, [&](double t) {
    lp.Set(BT::LowPass, 300 + 1600 * std::exp(-t / 0.06), 1.2);
    const float v = lp.Process(0.6f * saw.Saw(f)) + 0.7f * sub.Sine(f);
    return v * Trapezoid(t, 0.004, seconds - 0.03, 0.06) * float(0.75 + 0.25 * std::exp(-t / 0.1));
  });
}

Samples Stab(int midi, double seconds) {
  Osc a, b;
  Biquad lp;
  const double f = Midi(midi);
  return Render(seconds + 0.08, [&](double t) {
    lp.Set(BT::LowPass, 900 + 3500 * std::exp(-t / 0.05), 0.8);
    const float v = 0.5f * a.Pulse(f, 0.35) + 0.5f * b.Saw(f * 1.003);
    return lp.Process(v) * AttackDecay(t, 0.003, 0.09) * Trapezoid(t, 0.0, seconds, 0.08);
  });
}

Samples Pad(int midi, double seconds) {
  Osc a, b, c;
  Biquad lp(BT::LowPass, 1400, 0.7);
  const double f = Midi(midi);
  return Render(seconds + 0.3, [&](double t) {
    const float v = a.Saw(f * 0.997) + b.Saw(f * 1.004) + 0.5f * c.Sine(f * 0.5);
    return lp.Process(v) * 0.33f * Trapezoid(t, 0.25, seconds - 0.25, 0.3);
  });
}

Samples Lead(int midi, double seconds, bool bright) {
  Osc a, b, vib;
  Biquad lp(BT::LowPass, bright ? 5200 : 3800, 0.9);
  const double f = Midi(midi);
  return Render(seconds + 0.06, [&](double t) {
    const double depth = t > 0.15 ? 0.006 : 0.0;
    const double ff = f * (1 + depth * vib.Sine(5.5));
    const float v = 0.55f * a.Pulse(ff, 0.25) + 0.45f * b.Saw(ff * 1.002);
    return lp.Process(v) * Trapezoid(t, 0.006, seconds - 0.02, 0.05) * float(0.8 + 0.2 * std::exp(-t / 0.12));
  });
}

/// The chord's three notes voiced between G3 and F#4 so the stabs stay in one register.
std::vector<int> Voicing(const Chord& c) {
  std::vector<int> v = {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
  for (int& n : v) {
    while (n < 55) n += 12;
    while (n > 66) n -= 12;
  }
  return v;
}

}  // namespace

Samples MakeTrack1() {
  const size_t length = Bar * Bars;
  Samples dry(length, 0.0f), wet(length, 0.0f);

  const Samples kick = Kick(), snare = Snare(), hat = Hat(0.018, 41), openHat = Hat(0.09, 42), cymbal = Cymbal();
  const Samples toms[3] = {Tom(196), Tom(147), Tom(110)};
  Noise feel(44);  // the small differences from hit to hit, the same on every build
  auto vary = [&](float v) { return v * float(feel.Range(0.85, 1.0)); };
  for (int bar = 0; bar < Bars; ++bar) {
    const size_t b0 = size_t(bar) * Bar;
    const bool answer = bar >= 8 && bar < 16;
    const bool bridge = bar >= 24 && bar < 32;
    const bool turnaround = bar >= 32;
    const bool phraseEnd = bar % 8 == 7 || bar == Bars - 1;
    const bool returning = bar >= 16 && bar < 24;
    // How hard the band plays: the theme, a harder answer, the fullest return, a quiet bridge
    // that builds, and the turnaround climbing from the theme's strength, so nothing sags
    // before the top.
    const float section = bridge ? float(0.65 + 0.35 * (bar - 24) / 7.0)
                          : turnaround ? float(0.82 + 0.04 * (bar - 32))
                          : answer ? 0.92f : returning ? 1.0f : 0.8f;
    // Drums. The last beats of a phrase carry its fill, so the beat stops under it.
    const int fillFrom = !phraseEnd ? 16 : bar == 7 ? 12 : bar == 23 ? 10 : 8;
    if (bar % 8 == 0) MixWrapped(dry, cymbal, b0, 0.22f * section);
    for (int s = 0; s < fillFrom; ++s) {
      const size_t at = b0 + size_t(s) * Sixteenth;
      const bool fourOnTheFloor = returning || turnaround;
      const bool kickHere = bridge           ? (s == 0 || s == 10)
                            : fourOnTheFloor ? s % 4 == 0 || (turnaround && s == 14)
                                             : (s == 0 || s == 8 || (s == 10 && bar % 2 == 1) ||
                                                (answer && s == 6 && bar % 4 == 2) || (answer && s == 14 && bar % 2 == 0));
      if (kickHere) MixWrapped(dry, kick, at, vary(0.9f) * section);
      if (bridge ? s == 8 : (s == 4 || s == 12)) MixWrapped(dry, snare, at, vary(0.55f) * section);
      if (answer && (s == 7 || s == 15)) MixWrapped(dry, snare, at, vary(0.14f) * section);  // ghost notes
      // The hi-hat by section: straight eighths in the theme, sixteenths with an accent on each
      // beat in the answer and the turnaround, closed on the beat and open off it in the return,
      // open off-beats alone in the bridge.
      if (bridge) {
        if (s % 4 == 2) MixWrapped(dry, openHat, at, vary(0.12f) * section);
      } else if (answer || turnaround) {
        MixWrapped(dry, hat, at, vary(s % 4 == 0 ? 0.24f : s % 2 == 0 ? 0.16f : 0.11f) * section);
      } else if (returning) {
        if (s % 4 == 0) MixWrapped(dry, hat, at, vary(0.2f) * section);
        if (s % 4 == 2) MixWrapped(dry, openHat, at, vary(0.15f) * section);
      } else if (s % 2 == 0) {
        MixWrapped(dry, hat, at, vary(s % 4 == 0 ? 0.18f : 0.26f) * section);
      }
      if (s == 14 && (answer || turnaround)) MixWrapped(dry, openHat, at, vary(0.16f) * section);
    }
    // The fills: a snare roll, tom runs, and the bridge's build of sixteenths.
    for (int s = fillFrom; s < 16; ++s) {
      const size_t at = b0 + size_t(s) * Sixteenth;
      const float rise = 0.6f + 0.4f * float(s - fillFrom) / float(16 - fillFrom);
      if (bar == 7) {
        MixWrapped(dry, snare, at, vary(0.45f) * rise);
      } else if (bar == 15 || bar == Bars - 1) {
        MixWrapped(dry, toms[std::min(2, (s - fillFrom) / 3)], at, vary(0.6f) * rise);
        if (s % 4 == 0) MixWrapped(dry, kick, at, vary(0.8f));
      } else if (bar == 23) {
        if (s % 2 == 0) MixWrapped(dry, snare, at, vary(0.5f) * rise);
        else MixWrapped(dry, toms[(s / 2) % 3], at, vary(0.5f) * rise);
      } else {
        MixWrapped(dry, snare, at, vary(0.25f + 0.3f * float(s - fillFrom) / 8.0f));
        if (s % 4 == 0) MixWrapped(dry, kick, at, vary(0.8f));
      }
    }
    // Bass: root, root, octave, root, fifth, root, octave, fifth in eighths; the answer pushes
    // off the beat; the bridge holds each chord's root and fifth.
    const Chord chord = ChordOf(BarChords[bar]);
    const int root = chord.root - 12;
    if (bridge) {
      MixWrapped(dry, Bass(root, SixteenthSec * 7.5), b0, vary(0.4f) * section);
      MixWrapped(dry, Bass(root + 7, SixteenthSec * 5.5), b0 + 8 * Sixteenth, vary(0.36f) * section);
      MixWrapped(dry, Bass(root + 12, SixteenthSec * 1.7), b0 + 14 * Sixteenth, vary(0.36f) * section);
    } else {
      const int pattern[8] = {0, 0, 12, 0, 7, 0, 12, 7};
      const int pushed[8] = {0, 12, 0, 7, 0, 12, 10, 7};
      for (int e = 0; e < 8; ++e) {
        const int note = root + (answer ? pushed[e] : pattern[e]);
        const size_t at = b0 + size_t(e) * 2 * Sixteenth + (answer && e % 2 == 1 ? Sixteenth : 0);
        MixWrapped(dry, Bass(note, SixteenthSec * 1.7), at, vary(e == 0 ? 0.55f : 0.46f) * section);
      }
    }
    // Chords: off-beat stabs, with a pad under the answer and the bridge; in the bridge the
    // stabs give way to a plucked arpeggio.
    const std::vector<int> voicing = Voicing(chord);
    if (bridge) {
      for (int e = 0; e < 8; ++e) {
        const int n = voicing[size_t(e % 3)] + (e >= 4 ? 12 : 0);
        Samples p = Pluck(n, SixteenthSec * 1.8);
        const size_t at = b0 + size_t(e) * 2 * Sixteenth;
        MixWrapped(dry, p, at, vary(0.09f) * section);
        MixWrapped(wet, p, at, 0.06f * section);
      }
    } else {
      for (int beat = 0; beat < 4; ++beat) {
        const float level = vary(0.12f) * section;
        for (int n : voicing) {
          Samples st = Stab(n, SixteenthSec * 1.2);
          const size_t at = b0 + size_t(beat * 4 + 2) * Sixteenth;
          MixWrapped(dry, st, at, level);
          MixWrapped(wet, st, at, level / 2);
        }
      }
    }
    if (answer || bridge || turnaround) {
      for (int n : voicing) MixWrapped(wet, Pad(n + 12, double(Bar) / SampleRate), b0, 0.07f * section);
    }
  }

  // The swell into the top of the loop: noise rising in pitch and level over the last bar, cut
  // off on the downbeat where the cymbal takes over.
  {
    Noise n(45);
    Biquad band;
    const double len = double(Bar) / SampleRate;
    Samples swell = Render(len, [&](double t) {
      const double u = t / len;
      band.Set(BT::BandPass, 800 * std::pow(10.0, u), 1.2);
      return band.Process(n.White()) * float(u * u);
    });
    MixWrapped(wet, swell, size_t(Bars - 1) * Bar, 0.12f);
  }

  // The melody, with a lower double the second time round the theme.
  std::vector<Note> melody, doubled;
  AddMelody(melody, 0, ThemeA);
  AddMelody(melody, 8, ThemeB);
  AddMelody(melody, 16, ThemeA);
  AddMelody(doubled, 16, ThemeA);
  AddMelody(melody, 24, ThemeC);
  AddMelody(melody, 32, Turnaround);
  for (const Note& n : melody) {
    const bool bright = n.start >= 16 * Bar && n.start < 24 * Bar;
    const bool bridge = n.start >= 24 * Bar && n.start < 32 * Bar;
    const double seconds = SixteenthSec * n.sixteenths * 0.92;
    Samples s = bridge ? Bell(n.midi, seconds) : Lead(n.midi, seconds, bright);
    const float level = bridge ? 0.17f : 0.2f;
    MixWrapped(dry, s, n.start, level);
    MixWrapped(wet, s, n.start, level * 0.6f);
  }
  for (const Note& n : doubled) {
    Samples s = Lead(n.midi - 12, SixteenthSec * n.sixteenths * 0.92, false);
    MixWrapped(dry, s, n.start, 0.09f);
  }

  // Reverb over the wet bus, run twice round the loop so that its tail at the end carries on
  // into the beginning; the second lap is the one kept.
  Reverb room(0.6, 0.5);
  for (int lap = 0; lap < 2; ++lap) {
    for (size_t i = 0; i < length; ++i) {
      const float r = room.Process(wet[i]);
      if (lap == 1) dry[i] += wet[i] + 1.6f * r;
    }
  }
  // A soft curve: only the loudest peaks (kick on chord, the return's four on the floor) round off.
  Normalize(dry, 0);
  for (float& v : dry) v = SoftClip(1.6f * v);
  Normalize(dry, -1);
  return dry;
}
