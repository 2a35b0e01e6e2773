#pragma once

// The widgets' tuning values beside the catalogue's (frame/Constants.h). Lengths are base units of
// the 480 × 320 layout, multiplied by hdmod where they are placed.

// ---- The clipboard screens (from the clipboard's centre) ----

/// The bottom-right corner of the OK button on the clipboard, the same on both screens, so that a
/// tap there closes the unlock dialog above the results first.
constexpr double ClipboardOkRight = 110, ClipboardOkBottom = 132;
