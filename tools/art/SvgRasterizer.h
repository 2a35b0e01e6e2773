#pragma once
#include <string>

#include "Surface.h"

/// Renders SVG sources drawn in base units into pixel canvases of a resolution.
///
/// A canvas of C base units becomes round(C × scale) pixels; the drawing is shifted by the half of
/// the rounding so that the canvas centre stays the pixel canvas's centre. The registration offset
/// (ref − canvas centre) × scale is then exact at every resolution.
class SvgRasterizer {
 public:
  /// Pixel size of a canvas side at a scale.
  static int CanvasPixels(double base, double scale);
  /// The sub-pixel shift applied to a canvas side's drawing at a scale.
  static double CanvasShift(double base, double scale);

  /// Renders an SVG file into a canvas of canvasW × canvasH base units. Throws std::runtime_error
  /// naming the file when it is missing or malformed, or when its width, height or viewBox is not
  /// the canvas.
  static Surface Render(const std::string& path, double canvasW, double canvasH, double scale);
  /// Renders an SVG drawn on a canvas of its own (sourceW × sourceH base units) into a canvas of
  /// canvasW × canvasH, moved by (dx, dy) base units. Throws std::runtime_error naming the file when
  /// the SVG is not its source canvas, or when part of the drawing would fall outside the canvas.
  static Surface RenderMoved(const std::string& path, double sourceW, double sourceH, double canvasW, double canvasH,
                             double dx, double dy, double scale);
  /// Renders a picture at its own size (width and height in base units) times the scale.
  static Surface RenderImage(const std::string& path, double scale);
};
