#pragma once
#include <cstdint>

struct Game;
class JsonValue;
enum class ShownScreen : uint8_t;

/// The dump's name of a screen on show.
const char* ShownScreenName(ShownScreen s);

/// Adds the screens' part to a state dump: `show`, the screen on show ("splash", "menu",
/// "dialog", "shop", "play", "results" or "none"), with what it shows (the area select's area and icons,
/// the dialog's number and line, the shop's tiles, boxes and spending), and `buttons`: every
/// visible button with the content position of its centre, so that a replay can be written from
/// a dump; the results screen's rows and total while it is up, the unlock dialog, the free gift's
/// countdown or button, and the progress meter.
void DumpScreens(const Game& g, JsonValue& s);
