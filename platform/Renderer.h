#pragma once
#include <memory>
#include <string>

#include "platform/Affine.h"
#include "platform/Rect.h"
#include "platform/WindowFit.h"

class Texture;

/// The colour of the screen where no picture lies (0xRRGGBB): the bands of a letterboxed screen.
/// The asset build lays the area backgrounds on it, so they are opaque and look the same.
constexpr unsigned BackdropRgb = 0x3a3f4a;

/// Draws textured quads into a device screen of a fixed pixel size, through SDL_Renderer: a window's
/// renderer or a software renderer on a memory surface (headless). Content coordinates are mapped
/// onto the device screen by letterboxing: uniform scale, centred, bands outside the content area.
///
/// A frame's quads are collected and drawn at End, so that each pixel is filled about once: a
/// quad that lies wholly under a later opaque picture is left out, the background colour goes
/// only where no opaque picture covers the screen, and a picture drawn at its own pixel size,
/// unrotated and on whole pixels, is sampled without linear filtering (which it does not need),
/// each picture with one filtering for the whole frame. A scaled opaque picture over most of the
/// screen that stays in its place (the road) is drawn from a copy at its size on the screen.
/// None of this changes a pixel of what is shown.
/// In a window the device screen is fitted in turn into the window's drawable (FitOutput).
class Renderer {
 public:
  /// A software renderer drawing into memory (the headless back-end and benchmarks).
  static std::unique_ptr<Renderer> CreateSoftware(int screenW, int screenH, double contentW, double contentH);
  /// A renderer for an SDL window created elsewhere (the window back-end); `sdlWindow` is an SDL_Window*.
  static std::unique_ptr<Renderer> CreateForWindow(void* sdlWindow, int screenW, int screenH, double contentW,
                                                   double contentH, std::string& error);
  ~Renderer();

  int ScreenW() const { return screenW_; }
  int ScreenH() const { return screenH_; }
  /// Content units to device pixels.
  double Scale() const { return scale_; }
  /// Content coordinates of the device screen's top-left corner (zero or negative under letterbox).
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }
  /// The transform from content coordinates to device pixels.
  const Affine& ContentToScreen() const { return toScreen_; }
  /// Where the device screen lies in the output (a window's drawable): what is drawn from then
  /// on is scaled and placed so, black outside. The headless output is the device screen itself.
  void FitOutput(const WindowFit& fit);

  /// Starts a frame on the colour (0xRRGGBB).
  void Begin(unsigned rgb);
  /// Draws the src pixels of a texture onto the quad (content coordinates, corners in order
  /// top-left, top-right, bottom-right, bottom-left) with an opacity 0..1.
  void DrawQuad(const Texture& tex, const Rect& src, const double (&corners)[8], double alpha);
  /// Draws a filled content-space polygon outline or fill, for debug drawing.
  void DrawLines(const double* points, int count, bool closed, unsigned rgba);
  /// Limits drawing to a content-space rectangle until ClearClip.
  void SetClip(const Rect& contentRect);
  void ClearClip();
  /// What the colours of the quads drawn from now on are multiplied by: 1 draws them as they are,
  /// less darkens them (their opacity stays).
  void SetBrightness(double b) { brightness_ = b; }
  double Brightness() const { return brightness_; }
  /// Finishes the frame: draws what was collected and presents it on a window.
  void End();

  /// What the last frame drew: quads drawn and left out under opaque pictures, quads sampled
  /// without filtering, quads drawn from a pre-scaled copy, the device pixels the background
  /// colour filled and those the drawn quads reach (their boxes on the screen).
  struct FrameStats {
    int drawn = 0, hidden = 0, unfiltered = 0, prescaled = 0;
    long long fillPixels = 0, quadPixels = 0;
  };
  const FrameStats& LastFrame() const { return stats_; }
  /// Off: every frame is drawn the plain way instead (cleared, filled all over, every quad drawn,
  /// all filtered), to check that the savings change no pixel and to measure what they save.
  void SetThrifty(bool on) { thrifty_ = on; }
  /// Lets go of the pre-scaled copy (its pixels lost with the renderer's targets): the picture
  /// is drawn as it is until a new copy is made.
  void ForgetCopies();
  /// Writes the last frame drawn as a PNG of ScreenW × ScreenH pixels.
  bool SavePng(const std::string& path, std::string& error);

  struct Impl;

 private:
  Renderer();
  /// Draws the quads queued since the last flush, in named steps: the frame's clearing (its first
  /// flush only), which quads are hidden and which pictures filter, the filtering set, the quads
  /// drawn in order (the first large scaled opaque one from its pre-scaled copy).
  void Flush();
  /// Black outside the device screen, the background colour where no large opaque picture covers it.
  void ClearFrame();
  /// The quads that a later large opaque one hides wholly, and each picture's filtering for the frame.
  void PickHiddenAndFiltering();
  /// In a window, each picture's filtering as picked (the software renderer never filters).
  void SetFiltering();
  /// The queued quads in order, batched by picture, clip and blending.
  void DrawQuads();
  /// The frame's first large scaled opaque quad: true when it was drawn from its pre-scaled copy
  /// (made once it has stayed put for a frame); `clip` is the clip now set.
  bool DrawFromCopy(size_t index, int& clip);
  std::unique_ptr<Impl> impl_;
  FrameStats stats_;
  double brightness_ = 1;
  bool thrifty_ = true;
  int screenW_ = 0, screenH_ = 0;
  double scale_ = 1, originX_ = 0, originY_ = 0;
  Affine toScreen_;
  Affine toOutput_;  // device pixels to output pixels
  Affine draw_;      // content to output pixels: toOutput_ * toScreen_
};
