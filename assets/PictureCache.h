#pragma once
#include <string>

struct Game;
class Texture;

/// A full-screen picture of the data folder (an area background, the clipboard, the progress
/// mask), loaded on first use and kept by the game for good. Null, with one line on the error
/// console, when it is missing or no PNG; pixels found damaged later throw DataError when the
/// picture is first drawn.
const Texture* LoadPicture(Game& g, const std::string& file);
