#pragma once
// Placeholder until the sound module lands: the frame loop's audio calls do nothing.
struct Game;
struct Sound {};
void AudioTick(Game& g);
void FadeTrafficNoises(Game& g, bool on);
