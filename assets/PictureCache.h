#pragma once
#include <string>

struct Game;
class Texture;

/// A full-screen picture of the data folder (an area background, the clipboard, the progress
/// mask), loaded on first use and kept by the game for good. Null, with one line on the error
/// console, when it cannot be loaded.
const Texture* LoadPicture(Game& g, const std::string& file);
