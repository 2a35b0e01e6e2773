#pragma once

struct Game;

/// Builds the splash screen into layerBG: the background, the title picture, the caption, the two
/// hands that slide in from the sides during the first 0.4 s and the picture of Zibb. Its first
/// touch starts the game proper. Called once, at start-up.
void LoadSplash(Game& g);
/// Leaves the splash: the music, the ambience (silent until a round) and the start-up sound; the
/// splash goes; the lasting parts of the game are made, the main menu opens and the tutorial is
/// made.
void TouchSplash(Game& g);
