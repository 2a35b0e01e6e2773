#include "platform/Renderer.h"

#include "platform/Letterbox.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/TextureImpl.h"

namespace {

// Device pixels closer than this to a whole number count as on it (float noise of the transforms).
constexpr double kSnap = 1e-3;

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels x0..x1-1, y0..y1-1
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool Inside(const PixelBox& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  PixelBox Meet(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

bool Whole(double v) { return std::fabs(v - std::round(v)) < kSnap; }

// One textured quad of the frame, as collected until End.
struct Quad {
  Texture::Impl* tex;
  SDL_Vertex v[4];
  int clip;         // index into the frame's clip rectangles, -1 for none
  PixelBox reach;   // every pixel the quad may touch (clip included)
  PixelBox covers;  // the pixels it paints opaque for certain; empty unless an opaque picture
  bool exact;       // texels land one on one on whole pixels: no filtering needed
  bool solid;       // an opaque picture at full opacity: copied, nothing under it to blend with
};

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  bool ownsRenderer = true;
  // The frame being collected.
  bool frameOpen = false;
  unsigned background = 0;
  std::vector<Quad> quads;
  std::vector<SDL_Rect> clips;
  int clip = -1;
  // Consecutive quads of one texture are drawn with a single SDL_RenderGeometry call.
  SDL_Texture* batchTexture = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  ~Impl() {
    if (renderer && ownsRenderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void FlushBatch() {
    if (batchTexture && !indices.empty()) {
      SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size()));
    }
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

static void Fit(int sw, int sh, double cw, double ch, double& scale, double& ox, double& oy) {
  const Letterbox b = Letterbox::Of(sw, sh, cw, ch);
  scale = b.scale;
  ox = b.originX;
  oy = b.originY;
}

std::unique_ptr<Renderer> Renderer::CreateSoftware(int screenW, int screenH, double contentW, double contentH) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->screenW_ = screenW;
  r->screenH_ = screenH;
  Fit(screenW, screenH, contentW, contentH, r->scale_, r->originX_, r->originY_);
  r->toScreen_ = Affine{r->scale_, 0, 0, r->scale_, -r->originX_ * r->scale_, -r->originY_ * r->scale_};
  r->impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, screenW, screenH, 32, SDL_PIXELFORMAT_ARGB8888);
  r->impl_->renderer = SDL_CreateSoftwareRenderer(r->impl_->surface);
  SDL_SetRenderDrawBlendMode(r->impl_->renderer, SDL_BLENDMODE_BLEND);
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(void* sdlWindow, int screenW, int screenH, double contentW,
                                                    double contentH, std::string& error) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* sr = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!sr) sr = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sr) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  // The device screen is letterboxed into whatever size the window has.
  SDL_RenderSetLogicalSize(sr, screenW, screenH);
  SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_BLEND);
  std::unique_ptr<Renderer> r(new Renderer());
  r->impl_->renderer = sr;
  r->screenW_ = screenW;
  r->screenH_ = screenH;
  Fit(screenW, screenH, contentW, contentH, r->scale_, r->originX_, r->originY_);
  r->toScreen_ = Affine{r->scale_, 0, 0, r->scale_, -r->originX_ * r->scale_, -r->originY_ * r->scale_};
  return r;
}

void Renderer::Begin(unsigned rgb) {
  Impl& m = *impl_;
  m.quads.clear();
  m.clips.clear();
  m.clip = -1;
  m.frameOpen = true;
  m.background = rgb;
  stats_ = FrameStats{};
}

void Renderer::DrawQuad(const Texture& tex, const Rect& src, const double (&corners)[8], double alpha) {
  Impl& m = *impl_;
  Texture::Impl* ti = tex.impl();
  if (!ti->texture || ti->owner != m.renderer) {
    if (ti->texture) SDL_DestroyTexture(ti->texture);
    SDL_Surface* pixels = ti->Pixels();
    ti->texture = pixels ? SDL_CreateTextureFromSurface(m.renderer, pixels) : nullptr;
    ti->owner = m.renderer;
    if (!ti->texture) return;
    SDL_SetTextureBlendMode(ti->texture, SDL_BLENDMODE_BLEND);
    ti->blends = true;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(ti->texture, &mode);
    ti->scaleMode = mode;
    // The texture holds the pixels now; a second copy would only take memory.
    ti->ReleasePixels();
  }
  const float iw = 1.0f / tex.Width(), ih = 1.0f / tex.Height();
  const float u0 = static_cast<float>(src.x) * iw, v0 = static_cast<float>(src.y) * ih;
  const float u1 = static_cast<float>(src.x + src.w) * iw, v1 = static_cast<float>(src.y + src.h) * ih;
  const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
  const Uint8 a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
  Quad q;
  q.tex = ti;
  q.clip = m.clip;
  double sx[4], sy[4];
  for (int i = 0; i < 4; ++i) {
    toScreen_.Apply(corners[2 * i], corners[2 * i + 1], sx[i], sy[i]);
    q.v[i] = SDL_Vertex{{static_cast<float>(sx[i]), static_cast<float>(sy[i])}, {255, 255, 255, a}, {uv[2 * i], uv[2 * i + 1]}};
  }
  const double x0 = *std::min_element(sx, sx + 4), x1 = *std::max_element(sx, sx + 4);
  const double y0 = *std::min_element(sy, sy + 4), y1 = *std::max_element(sy, sy + 4);
  q.reach = PixelBox{static_cast<int>(std::floor(x0 + kSnap)), static_cast<int>(std::floor(y0 + kSnap)),
                     static_cast<int>(std::ceil(x1 - kSnap)), static_cast<int>(std::ceil(y1 - kSnap))};
  // Upright and unmirrored: the corners go round the screen rectangle in order.
  const bool upright = std::fabs(sy[0] - sy[1]) < kSnap && std::fabs(sx[1] - sx[2]) < kSnap &&
                       std::fabs(sy[2] - sy[3]) < kSnap && std::fabs(sx[3] - sx[0]) < kSnap && sx[1] > sx[0] &&
                       sy[3] > sy[0];
  q.covers = PixelBox{};
  q.solid = a == 255 && tex.Opaque();
  if (upright && a == 255 && src.x == 0 && src.y == 0 && src.w == tex.Width() && src.h == tex.Height()) {
    int top = 0, bottom = 0;
    tex.OpaqueRows(top, bottom);
    // Filtering blends each row with its neighbours: the rows next to a see-through one are not
    // opaque on the screen. At the picture's edges nothing lies beyond to blend with.
    if (top > 0) ++top;
    if (bottom < tex.Height()) --bottom;
    if (bottom > top) {
      // Only the pixels whose centres the opaque rows cover for certain.
      const double h = sy[3] - sy[0];
      const double oy0 = sy[0] + h * top / tex.Height(), oy1 = sy[0] + h * bottom / tex.Height();
      q.covers = PixelBox{static_cast<int>(std::ceil(x0 - kSnap)), static_cast<int>(std::ceil(oy0 - kSnap)),
                          static_cast<int>(std::floor(x1 + kSnap)), static_cast<int>(std::floor(oy1 + kSnap))};
    }
  }
  if (q.clip >= 0) {
    const SDL_Rect& c = m.clips[static_cast<size_t>(q.clip)];
    const PixelBox cb{c.x, c.y, c.x + c.w, c.y + c.h};
    q.reach = q.reach.Meet(cb);
    q.covers = q.covers.Meet(cb);
  }
  // Without filtering a texel lands on exactly the pixel that linear filtering would give it all
  // to: when the picture is upright, at its own pixel size and on whole pixels of the output.
  q.exact = false;
  if (upright) {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(m.renderer, &scaleX, &scaleY);
    SDL_Rect vp{0, 0, 0, 0};
    SDL_RenderGetViewport(m.renderer, &vp);
    const double ox0 = (sx[0] + vp.x) * scaleX, oy0 = (sy[0] + vp.y) * scaleY;
    const double ow = (sx[1] - sx[0]) * scaleX, oh = (sy[3] - sy[0]) * scaleY;
    q.exact = Whole(ox0) && Whole(oy0) && std::fabs(ow - src.w) < kSnap && std::fabs(oh - src.h) < kSnap;
  }
  m.quads.push_back(q);
}

void Renderer::Flush() {
  Impl& m = *impl_;
  SDL_Renderer* sr = m.renderer;
  if (m.frameOpen) {
    m.frameOpen = false;
    SDL_RenderSetClipRect(sr, nullptr);
    // Bands of the window outside the device screen (a window of another shape) are black.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sr, &ow, &oh);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(sr, &scaleX, &scaleY);
    if (!thrifty_ || std::lround(screenW_ * scaleX) != ow || std::lround(screenH_ * scaleY) != oh) {
      SDL_SetRenderDrawColor(sr, 0, 0, 0, 255);
      SDL_RenderClear(sr);
    }
    // The background colour goes only where the largest opaque picture leaves the screen open.
    const PixelBox screen{0, 0, screenW_, screenH_};
    PixelBox best;
    for (const Quad& q : m.quads) {
      if (q.covers.Area() > best.Area()) best = q.covers;
    }
    best = thrifty_ ? best.Meet(screen) : PixelBox{};
    std::vector<SDL_Rect> bands;
    if (best.Empty()) {
      bands.push_back({0, 0, screenW_, screenH_});
    } else {
      bands.push_back({0, 0, screenW_, best.y0});
      bands.push_back({0, best.y1, screenW_, screenH_ - best.y1});
      bands.push_back({0, best.y0, best.x0, best.y1 - best.y0});
      bands.push_back({best.x1, best.y0, screenW_ - best.x1, best.y1 - best.y0});
    }
    SDL_SetRenderDrawColor(sr, (m.background >> 16) & 255, (m.background >> 8) & 255, m.background & 255, 255);
    for (const SDL_Rect& b : bands) {
      if (b.w <= 0 || b.h <= 0) continue;
      SDL_RenderFillRect(sr, &b);
      stats_.fillPixels += static_cast<long long>(b.w) * b.h;
    }
  }

  // The large opaque pictures, each with its place in the frame: a quad that lies wholly under a
  // later one is never seen.
  const long long big = static_cast<long long>(screenW_) * screenH_ / 16;
  std::vector<size_t> covers;
  for (size_t i = 0; i < m.quads.size(); ++i) {
    if (thrifty_ && m.quads[i].covers.Area() >= big) covers.push_back(i);
  }
  const bool window = m.surface == nullptr;
  int clip = -1;
  for (size_t i = 0; i < m.quads.size(); ++i) {
    const Quad& q = m.quads[i];
    bool hidden = q.reach.Empty();
    for (size_t c : covers) {
      if (c > i && q.reach.Inside(m.quads[c].covers)) hidden = true;
    }
    if (hidden) {
      ++stats_.hidden;
      continue;
    }
    ++stats_.drawn;
    stats_.quadPixels += q.reach.Meet(PixelBox{0, 0, screenW_, screenH_}).Area();
    const bool exact = q.exact && thrifty_;
    if (exact) ++stats_.unfiltered;
    if (q.clip != clip) {
      m.FlushBatch();
      clip = q.clip;
      SDL_RenderSetClipRect(sr, clip >= 0 ? &m.clips[static_cast<size_t>(clip)] : nullptr);
    }
    // The software renderer never filters; a window's renderer filters only the quads that need it.
    const int mode = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (window && q.tex->scaleMode != mode) {
      // Draws already queued with this texture must keep the filtering they were given.
      m.FlushBatch();
      SDL_RenderFlush(sr);
      SDL_SetTextureScaleMode(q.tex->texture, static_cast<SDL_ScaleMode>(mode));
      q.tex->scaleMode = mode;
    }
    // An opaque picture over whatever lies under it gives its own colours: blending it only reads
    // the screen for nothing. Blending is taken with each draw, so queued draws keep theirs.
    const bool blends = !(q.solid && thrifty_);
    if (q.tex->blends != blends) {
      m.FlushBatch();
      SDL_SetTextureBlendMode(q.tex->texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      q.tex->blends = blends;
    }
    if (m.batchTexture != q.tex->texture) {
      m.FlushBatch();
      m.batchTexture = q.tex->texture;
    }
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), q.v, q.v + 4);
    for (int k : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + k);
  }
  m.FlushBatch();
  m.quads.clear();
  if (clip != m.clip) {
    SDL_RenderSetClipRect(sr, m.clip >= 0 ? &m.clips[static_cast<size_t>(m.clip)] : nullptr);
  }
}

void Renderer::DrawLines(const double* points, int count, bool closed, unsigned rgba) {
  Flush();
  std::vector<SDL_FPoint> pts;
  for (int i = 0; i < count; ++i) {
    double sx, sy;
    toScreen_.Apply(points[2 * i], points[2 * i + 1], sx, sy);
    pts.push_back({static_cast<float>(sx), static_cast<float>(sy)});
  }
  if (closed && count > 0) pts.push_back(pts.front());
  SDL_SetRenderDrawColor(impl_->renderer, (rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255);
  SDL_RenderDrawLinesF(impl_->renderer, pts.data(), static_cast<int>(pts.size()));
}

void Renderer::SetClip(const Rect& r) {
  double x0, y0, x1, y1;
  toScreen_.Apply(r.x, r.y, x0, y0);
  toScreen_.Apply(r.x + r.w, r.y + r.h, x1, y1);
  SDL_Rect clip{static_cast<int>(std::floor(std::min(x0, x1))), static_cast<int>(std::floor(std::min(y0, y1))),
                static_cast<int>(std::ceil(std::fabs(x1 - x0))), static_cast<int>(std::ceil(std::fabs(y1 - y0)))};
  impl_->clips.push_back(clip);
  impl_->clip = static_cast<int>(impl_->clips.size()) - 1;
}

void Renderer::ClearClip() { impl_->clip = -1; }

void Renderer::End() {
  Flush();
  if (!impl_->surface) SDL_RenderPresent(impl_->renderer);
}

bool Renderer::SavePng(const std::string& path, std::string& error) {
  Flush();
  // A window's renderer reads back what the window shows, at the window's own size.
  int w = screenW_, h = screenH_;
  if (!impl_->surface) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  SDL_RenderSetLogicalSize(impl_->renderer, 0, 0);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) error = "cannot write screenshot " + path + ": " + SDL_GetError();
  SDL_FreeSurface(shot);
  if (!impl_->surface) SDL_RenderSetLogicalSize(impl_->renderer, screenW_, screenH_);
  return ok;
}
