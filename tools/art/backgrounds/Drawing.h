// The drawing style every area background shares: bold flat cartoon with dark brown outlines,
// a warm palette and soft shadows falling to the lower right (the light comes from the upper
// left, as on the cars). Everything is drawn in base units on the 480 x 320 layout.
#pragma once

#include <cairo.h>

#include "Palette.h"

constexpr double SceneWidth = 480.0;
constexpr double SceneHeight = 320.0;
constexpr double Pi = 3.14159265358979323846;

// Light comes from the upper left: a shadow of an object of height h falls by this much.
constexpr double ShadowDx = 0.62;
constexpr double ShadowDy = 0.82;

// The outline colour.
constexpr Rgba InkColour = Palette::Hex(0x2b1a10);

// A colour a fraction t of the way to white, or to the darkest shade of the scene.
Rgba Lighter(Rgba c, double t);
Rgba Darker(Rgba c, double t);

// Sets a colour as the source, its opacity times alpha.
void Source(cairo_t* cr, Rgba c, double alpha = 1.0);
// Strokes the current path with the outline colour.
void Ink(cairo_t* cr, double width, double alpha = 1.0);
// Fills the current path and outlines it.
void FillInk(cairo_t* cr, Rgba fill, double width);

// Adds a rectangle with rounded corners (radius r, no more than half a side) as a new sub-path.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Adds a circle as a new sub-path.
void Circle(cairo_t* cr, double x, double y, double r);

// A round knob seen from above (a post cap, a bollard): a disc of `fill` outlined `outline` wide,
// lit by a spot of `shine` with radius shineR, shineAt up and left of its centre.
void Knob(cairo_t* cr, double x, double y, double r, Rgba fill, double outline, Rgba shine, double shineR,
          double shineAt);

// Fills the current path, keeping it, with water that deepens from `shallow` at x0, y0 to `deep`
// at x1, y1.
void FillWater(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba shallow, Rgba deep);

// Fills the current path as a soft-edged silhouette (inside a shadow layer).
void ShadowFill(cairo_t* cr);
// The silhouette of a rectangle raised by height, swept along the light direction.
void RectShadow(cairo_t* cr, double x, double y, double w, double h, double height);

// Saves the state and clips drawing to the band y0..y1; the caller restores.
void ClipToBand(cairo_t* cr, double y0, double y1);
