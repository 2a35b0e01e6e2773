#pragma once
#include "RenderedFrame.h"

/// Draws the area thumbnails of the select sheet: the background of a layout shrunk into a
/// rounded frame, on a canvas of MiniLevelCanvasW x MiniLevelCanvasH base units.
class MiniLevelRenderer {
 public:
  /// The thumbnail of layout 1..5 at a scale, trimmed like any other frame.
  static RenderedFrame Render(int layout, double scale);
};
