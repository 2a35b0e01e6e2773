// The music: an upbeat loop in C major at 125 beats a minute, 36 bars (69.12 s): drums, a
// bouncing bass, off-beat chord stabs with a pad, and a lead melody. Every note is mixed into
// one loop-long buffer with its tail wrapped to the start, so the end runs straight into the
// beginning.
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

constexpr size_t kSixteenth = 5292;  // 125 bpm: a beat is 21168 samples exactly
constexpr size_t kBar = 16 * kSixteenth;
constexpr int kBars = 36;
constexpr double kSixteenthSec = double(kSixteenth) / kRate;

/// One chord a bar: its root (MIDI, octave 3) and whether it is minor.
struct Chord {
  int root;
  bool minor;
};

Chord ChordOf(const std::string& name) {
  static const std::map<char, int> kRoot = {{'C', 48}, {'D', 50}, {'E', 52}, {'F', 53}, {'G', 55}, {'A', 57}, {'B', 59}};
  return Chord{kRoot.at(name[0]), name.size() > 1 && name[1] == 'm'};
}

/// A note name such as "C5", "F#4" or "Bb3" as a MIDI number; -1 for a rest "r".
int NoteOf(const std::string& n) {
  if (n == "r") return -1;
  static const std::map<char, int> kStep = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  int note = kStep.at(n[0]);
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
  size_t at = size_t(firstBar) * kBar;
  while (in >> tok) {
    if (tok == "|") continue;
    const size_t colon = tok.find(':');
    const int len = std::stoi(tok.substr(colon + 1));
    const int midi = NoteOf(tok.substr(0, colon));
    if (midi >= 0) out.push_back(Note{midi, at, len});
    at += size_t(len) * kSixteenth;
  }
}

// The tunes. A: the main theme; B: the answer; C: the bridge; then a four-bar turnaround.
const char* kThemeA =
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 | C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2 | "
    "F5:4 A5:4 G5:2 F5:2 E5:2 D5:2 | E5:2 G5:2 C6:4 D6:2 C6:2 G5:4 | B5:2 D6:2 B5:2 G5:2 A5:4 B5:4 | "
    "C6:3 A5:1 F5:4 A5:2 C6:2 A5:4 | G5:4 B5:2 D6:2 G5:8";
const char* kThemeB =
    "A5:6 G5:2 E5:4 C5:4 | F5:6 G5:2 A5:4 C6:4 | G5:6 E5:2 C5:4 E5:4 | D5:4 G5:4 B5:4 D6:4 | "
    "E6:6 D6:2 C6:4 A5:4 | C6:6 A5:2 F5:4 A5:4 | B5:4 A5:2 G5:2 F5:2 E5:2 D5:4 | "
    "D5:2 E5:2 F5:2 G5:2 A5:2 B5:2 D6:4";
const char* kThemeC =
    "A5:4 C6:4 A5:4 F5:4 | B5:4 D6:4 B5:4 G5:4 | G5:4 B5:4 E6:4 B5:4 | C6:8 A5:4 E5:4 | "
    "F5:4 A5:4 D6:4 A5:4 | B5:4 D6:4 G6:4 D6:4 | E6:4 C6:4 G5:4 E5:4 | D5:4 G5:4 B5:4 r:4";
const char* kTurnaround = "r:16 | r:16 | C6:2 r:2 A5:2 r:2 F5:2 r:6 | G5:2 A5:2 B5:2 D6:2 r:8";

const char* kChords[kBars] = {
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
  const size_t length = kBar * kBars;
  Samples dry(length, 0.0f), wet(length, 0.0f);

  const Samples kick = Kick(), snare = Snare(), hat = Hat(0.018, 41), openHat = Hat(0.09, 42);
  for (int bar = 0; bar < kBars; ++bar) {
    const size_t b0 = size_t(bar) * kBar;
    const bool bridge = bar >= 24 && bar < 32;
    const bool turnaround = bar >= 32;
    const bool fillBar = bar == 7 || bar == 15 || bar == 23 || bar == 31 || bar == 35;
    // Drums.
    for (int s = 0; s < 16; ++s) {
      const size_t at = b0 + size_t(s) * kSixteenth;
      const bool kickHere = s == 0 || s == 8 || (!bridge && s == 10 && bar % 2 == 1) || (bridge && (s == 4 || s == 12));
      if (kickHere) MixWrapped(dry, kick, at, 0.9f);
      if (s == 4 || s == 12) MixWrapped(dry, snare, at, 0.55f);
      if (fillBar && s >= 12 && s != 12) MixWrapped(dry, snare, at, 0.2f + 0.08f * float(s - 12));
      if (s % 2 == 0) MixWrapped(dry, hat, at, s % 4 == 0 ? 0.18f : 0.26f);
      if (bridge && s % 2 == 1) MixWrapped(dry, hat, at, 0.1f);
      if (s == 14 && !bridge) MixWrapped(dry, openHat, at, 0.16f);
    }
    // Bass: root, root, octave, root, fifth, root, octave, fifth in eighths.
    const Chord chord = ChordOf(kChords[bar]);
    const int root = chord.root - 12;
    const int pattern[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int e = 0; e < 8; ++e) {
      MixWrapped(dry, Bass(root + pattern[e], kSixteenthSec * 1.7), b0 + size_t(e) * 2 * kSixteenth, 0.5f);
    }
    // Chords: off-beat stabs, with a pad under the answer and the bridge.
    const std::vector<int> voicing = Voicing(chord);
    for (int beat = 0; beat < 4; ++beat) {
      for (int n : voicing) {
        Samples st = Stab(n, kSixteenthSec * 1.2);
        const size_t at = b0 + size_t(beat * 4 + 2) * kSixteenth;
        MixWrapped(dry, st, at, 0.12f);
        MixWrapped(wet, st, at, 0.06f);
      }
    }
    if ((bar >= 8 && bar < 16) || bridge || turnaround) {
      for (int n : voicing) MixWrapped(wet, Pad(n + 12, double(kBar) / kRate), b0, 0.07f);
    }
  }

  // The melody, with a lower double the second time round the theme.
  std::vector<Note> melody, doubled;
  AddMelody(melody, 0, kThemeA);
  AddMelody(melody, 8, kThemeB);
  AddMelody(melody, 16, kThemeA);
  AddMelody(doubled, 16, kThemeA);
  AddMelody(melody, 24, kThemeC);
  AddMelody(melody, 32, kTurnaround);
  for (const Note& n : melody) {
    const bool bright = n.start >= 16 * kBar && n.start < 24 * kBar;
    Samples s = Lead(n.midi, kSixteenthSec * n.sixteenths * 0.92, bright);
    MixWrapped(dry, s, n.start, 0.2f);
    MixWrapped(wet, s, n.start, 0.12f);
  }
  for (const Note& n : doubled) {
    Samples s = Lead(n.midi - 12, kSixteenthSec * n.sixteenths * 0.92, false);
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
  // A gentle limiter: only the loudest peaks (kick on chord) round off.
  Normalize(dry, 0);
  for (float& v : dry) v = SoftClip(1.1f * v);
  Normalize(dry, -1);
  return dry;
}
