#pragma once
#include "Dsp.h"

// One recipe per sound effect: each renders its sound whole, at most 1.5 s, finished (normalised
// to about -1 dBFS, with short fades at both ends).
Samples ClickDown();
Samples ClickUp();
Samples CoinReturn();
Samples Tire(int n);  // 1..8
Samples Hit(int n);   // 1..3
Samples Cat(int n);   // 1..2
Samples Bubble(int n);
Samples Boom(int n);
Samples GlassBreak(int n);
Samples Bomb(int n);
Samples Buy(int n);  // 1..5, each a little higher than the one before
Samples Flame(int n);
Samples Whistle();
Samples Bounce(int n);
Samples Bip(int n);
Samples Coin();
Samples Splash();
Samples Thud(int n);
Samples TirePop(int n);
Samples Pot();
Samples Puddle();
Samples Startup();
Samples Chime();
Samples Pinball(int n);
