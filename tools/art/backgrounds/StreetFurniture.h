// The small things on pavements and verges: hydrants, bins, benches, street lamps, bike racks,
// scooters, mailboxes and café parasols. The small pieces each cast their own little shadow;
// the parasol goes into a scene's shadow layer.
#pragma once

#include <cairo.h>

#include "Palette.h"
#include "ShadowScene.h"

// A fire hydrant centred on x, y.
void Hydrant(cairo_t* cr, double x, double y);
// A round litter bin of colour c centred on x, y.
void Bin(cairo_t* cr, double x, double y, Rgba c);
// A slatted bench w long with its top-left corner at x, y.
void Bench(cairo_t* cr, double x, double y, double w);
// A street lamp from above: the post cap at x, y and an arm reaching armLen down (negative: up)
// over the gutter to the lamp head.
void StreetLamp(cairo_t* cr, double x, double y, double armLen);
// A rack of `bikes` bicycles standing across the pavement from x, y rightwards.
void BikeRack(cairo_t* cr, double x, double y, int bikes, Rgba frame);
// A scooter parked across the pavement with its front wheel and lamp up.
void Scooter(cairo_t* cr, double x, double y, Rgba paint);
// A mailbox on a post centred on x, y.
void Mailbox(cairo_t* cr, double x, double y, Rgba c);
// A round café parasol of radius r with panels alternating between a and b.
void AddParasol(ShadowScene& scene, double x, double y, double r, Rgba a, Rgba b);
