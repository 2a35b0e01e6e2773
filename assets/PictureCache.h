#pragma once
#include <string>

struct Game;
class Texture;

/// A full-screen picture of the data folder (an area background, the clipboard, the progress
/// mask), loaded on first use and kept by the game while an image shows it. Null, with one line on the error
/// console, when it is missing or no PNG; pixels found damaged later throw DataError when the
/// picture is first drawn.
const Texture* LoadPicture(Game& g, const std::string& file);

/// Lets go of the pictures no image on the display shows any more (the splash's once it has gone,
/// the background of an area left for another), so that their memory goes back; one asked for
/// again is read again from its file. Pictures of screens only hidden (the menu's) stay.
void ForgetUnshownPictures(Game& g);
