#include "assets/Sound.h"

void AudioTick(Game&) {}
void FadeTrafficNoises(Game&, bool) {}
