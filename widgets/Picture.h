#pragma once
#include <string>

#include "assets/PictureCache.h"

struct Game;
class DisplayObject;
class Group;
class Image;
class Texture;

/// An image of a full-screen picture (see LoadPicture), centred on (0, 0) of `parent`; null when the picture cannot be loaded.
Image* NewPicture(Game& g, const std::string& file, Group* parent);

// Placing a picture by what it shows, whatever its registration point: the edges and centre are
// those of its pixels in its parent's coordinates (scale and rotation included).

/// Moves an object so that the middle of what it shows lies at (x, y) of its parent.
void PlaceCentre(DisplayObject& o, double x, double y);
/// Moves an object so that the top-left corner of what it shows lies at (x, y) of its parent.
void PlaceTopLeft(DisplayObject& o, double x, double y);
/// Moves an object so that the top-right corner of what it shows lies at (x, y) of its parent.
void PlaceTopRight(DisplayObject& o, double x, double y);
/// Moves an object so that the left edge of what it shows lies at x and its middle at y.
void PlaceLeftMiddle(DisplayObject& o, double x, double y);
/// Moves an object so that the right edge of what it shows lies at x and its middle at y.
void PlaceRightMiddle(DisplayObject& o, double x, double y);
/// Moves an object so that the bottom-right corner of what it shows lies at (x, y).
void PlaceBottomRight(DisplayObject& o, double x, double y);
