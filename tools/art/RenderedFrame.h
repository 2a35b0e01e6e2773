#pragma once
#include "Surface.h"

/// One frame of a set at one resolution, ready to pack: its trimmed pixels and where they lie in
/// the frame's canvas.
struct RenderedFrame {
  Surface pixels;               // the trimmed pixels (1 × 1 transparent for an empty frame)
  int canvasW = 1, canvasH = 1; // the untrimmed canvas in pixels
  int colorX = 0, colorY = 0;   // top-left corner of the pixels inside the canvas
  bool trimmed = false;

  /// Cuts the transparent margins off a rendered canvas; a fully transparent canvas becomes an
  /// empty frame.
  static RenderedFrame Trim(const Surface& canvas);
  /// Keeps exactly the given rectangle of a canvas (clipped to it).
  static RenderedFrame Cut(const Surface& canvas, PixelRect keep);
  /// An empty one-pixel frame of a canvas size.
  static RenderedFrame Empty(int canvasW, int canvasH);
};
