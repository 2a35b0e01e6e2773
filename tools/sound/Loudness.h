#pragma once
// How loud a sound is as the game's players hear it: on a phone's small speaker, which gives
// back next to nothing under about 500 Hz. The measure is the loudest 400 ms of the sound,
// K-weighted as loudness meters weigh it, after a steep 500 Hz high-pass, in dB (LUFS scale).
#include "Dsp.h"

/// The length of the loudest stretch that is measured.
constexpr double LoudnessWindow = 0.4;
/// The corner of the high-pass that stands for the phone's speaker.
constexpr double PhoneCornerHz = 500;

/// The corner of the high-pass that stands for a smaller speaker still.
constexpr double SmallSpeakerCornerHz = 800;

/// The loudness of the loudest 400 ms as a phone plays it. A sound shorter than the window is
/// measured as if padded with silence to it, as a listener hears a short blip.
double PhoneLoudness(const Samples& s);
/// The same measure as a smaller speaker plays it (the 800 Hz high-pass).
double SmallSpeakerLoudness(const Samples& s);
/// The same measure over the whole range, without the phone's high-pass.
double FullLoudness(const Samples& s);
/// The share of the sound's energy above a frequency (a fourth-order high-pass), 0..1.
double ShareAbove(const Samples& s, double hz);
/// How far the sound's peak stands over its loudest 400 ms (RMS, unweighted), in dB: an impact's
/// attack over its body.
double PeakOverBody(const Samples& s);
