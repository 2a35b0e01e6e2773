#pragma once
#include <string>

#include "assets/SoundBank.h"
#include "frame/Kinds.h"

struct Game;

// The fade of the traffic ambience and the tracks' volume ramps run in the frame loop: see
// frame/AudioRamps.h.

/// Loads every effect and both tracks from the data folder (once, at start-up).
void LoadSounds(Game& g);
/// Loads one short sound; null (with the console line "could not load sound " and the name) when
/// it cannot be loaded.
SoundClip* LoadSound(Game& g, const std::string& file);
/// The lowest-numbered free channel, 0 when none is free.
int FindChannel(Game& g);
/// Plays a sound, or one member of a group, on the lowest free channel above 1 at a volume 0..1
/// and a pan -1 (left) .. 1 (right); 0, the middle, for the interface's sounds.
void PlaySound(Game& g, const SoundRef& sound, double volume = 1, double pan = 0);
/// The sound (or group) a kind's landing names.
const SoundRef& SoundOf(const Game& g, KindSound sound);
/// Rate-limited plays of the crash, tire-screech and bumper groups. A crash plays at
/// CrashAudibleVolume at least, so the softest stays over the traffic's ambience.
void PlayHitSound(Game& g, double volume = 1, double pan = 0);
void PlayTireSound(Game& g, double volume = 1, double pan = 0);
void PlayPinball(Game& g, double volume = 1, double pan = 0);
/// The pan of a sound made at content x: the visible screen's middle is 0, its edges (and
/// beyond) +-EffectPanWidth, in proportion between them. Nothing of the game's state changes.
double PanAt(const Game& g, double x);
void PlayTrack1(Game& g);
void PlayTrack2(Game& g);
void ToggleMusic(Game& g, bool on);
