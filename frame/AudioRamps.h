#pragma once

struct Game;

/// The traffic ambience fades in (on) or out; AudioTick carries the fade.
void FadeTrafficNoises(Game& g, bool on);
/// The per-frame ramp of the ambience and the track volumes, set on their channels.
void AudioTick(Game& g);
