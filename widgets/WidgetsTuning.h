#pragma once

// The widgets' tuning values beside the catalogue's (frame/Constants.h). Lengths are base units of
// the 480 × 320 layout, multiplied by hdmod where they are placed.

// ---- Buttons ----

/// The least width and height of the area a button answers touches in: a fingertip (44 points on
/// a phone's screen 320 points tall, the base layout's own height). The picture stays as drawn;
/// the area around it grows up to this size where no other target lies.
constexpr double ButtonHitReach = 44;

// ---- The clipboard screens (from the clipboard's centre) ----

/// The bottom-right corner of the OK button on the clipboard, the same on both screens, so that a
/// tap there closes the unlock dialog above the results first.
constexpr double ClipboardOkRight = 110, ClipboardOkBottom = 132;
