#include "assets/Sound.h"

// Silent stand-ins until the sound module lands: nothing loads and nothing plays.
void LoadSounds(Game&) {}
SoundClip* LoadSound(Game&, const std::string&) { return nullptr; }
int FindChannel(Game&) { return 0; }
void PlaySound(Game&, const SoundRef&, double) {}
void PlayHitSound(Game&, double) {}
void PlayTireSound(Game&, double) {}
void PlayPinball(Game&, double) {}
void PlayTrack1(Game&) {}
void PlayTrack2(Game&) {}
void ToggleMusic(Game&, bool) {}
void FadeTrafficNoises(Game&, bool) {}
void AudioTick(Game&) {}
