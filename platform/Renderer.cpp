#include "platform/Renderer.h"

#include "platform/Letterbox.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "platform/TextureImpl.h"

namespace {
/// The PNG encoding of a surface, written into `out` through a stream that appends to it.
bool EncodePng(SDL_Surface* surface, std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->hidden.unknown.data2 = nullptr;
  rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    // Only the position is asked for; the encoder writes straight through.
    const Sint64 end = static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
    if (whence == RW_SEEK_SET && offset == end) return end;
    return SDL_SetError("the picture stream cannot seek");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    return n;
  };
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  return IMG_SavePNG_RW(surface, rw, 1) == 0;
}
}  // namespace

struct Renderer::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  bool ownsRenderer = true;
  // The device screen's pixels in the output: nothing is drawn outside them.
  SDL_Rect screen{0, 0, 0, 0};
  bool clippedAway = false;  // a clip that lies wholly off the screen: nothing is drawn until ClearClip
  // Quads of one texture are collected and drawn with a single SDL_RenderGeometry call.
  SDL_Texture* batchTexture = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  ~Impl() {
    if (renderer && ownsRenderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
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
  r->draw_ = r->toScreen_;
  r->impl_->screen = SDL_Rect{0, 0, screenW, screenH};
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
  SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_BLEND);
  std::unique_ptr<Renderer> r(new Renderer());
  r->impl_->renderer = sr;
  r->screenW_ = screenW;
  r->screenH_ = screenH;
  Fit(screenW, screenH, contentW, contentH, r->scale_, r->originX_, r->originY_);
  r->toScreen_ = Affine{r->scale_, 0, 0, r->scale_, -r->originX_ * r->scale_, -r->originY_ * r->scale_};
  // Until the window says more, its drawable is taken for the device screen.
  r->draw_ = r->toScreen_;
  r->impl_->screen = SDL_Rect{0, 0, screenW, screenH};
  return r;
}

void Renderer::FitOutput(const WindowFit& fit) {
  Flush();
  toOutput_ = Affine{fit.Scale(), 0, 0, fit.Scale(), fit.OffsetX(), fit.OffsetY()};
  draw_ = toOutput_ * toScreen_;
  // Whole pixels the picture covers, so that its edge rows are drawn, not left to the band.
  double x0, y0, x1, y1;
  toOutput_.Apply(0, 0, x0, y0);
  toOutput_.Apply(screenW_, screenH_, x1, y1);
  const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  impl_->screen = SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

void Renderer::Begin(unsigned rgb) {
  SDL_Renderer* sr = impl_->renderer;
  SDL_RenderSetClipRect(sr, nullptr);
  SDL_SetRenderDrawColor(sr, 0, 0, 0, 255);
  SDL_RenderClear(sr);
  SDL_RenderSetClipRect(sr, &impl_->screen);
  impl_->clippedAway = false;
  SDL_SetRenderDrawColor(sr, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
  double x0, y0, x1, y1;
  toOutput_.Apply(0, 0, x0, y0);
  toOutput_.Apply(screenW_, screenH_, x1, y1);
  const SDL_FRect all{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                      static_cast<float>(y1 - y0)};
  SDL_RenderFillRectF(sr, &all);
}

void Renderer::Flush() {
  Impl& m = *impl_;
  if (m.batchTexture && !m.indices.empty()) {
    SDL_RenderGeometry(m.renderer, m.batchTexture, m.vertices.data(), static_cast<int>(m.vertices.size()),
                       m.indices.data(), static_cast<int>(m.indices.size()));
  }
  m.vertices.clear();
  m.indices.clear();
  m.batchTexture = nullptr;
}

void Renderer::DrawQuad(const Texture& tex, const Rect& src, const double (&corners)[8], double alpha) {
  Impl& m = *impl_;
  if (m.clippedAway) return;
  Texture::Impl* ti = tex.impl();
  if (!ti->texture || ti->owner != m.renderer) {
    if (ti->texture) SDL_DestroyTexture(ti->texture);
    ti->texture = SDL_CreateTextureFromSurface(m.renderer, ti->surface);
    ti->owner = m.renderer;
    SDL_SetTextureBlendMode(ti->texture, SDL_BLENDMODE_BLEND);
  }
  if (m.batchTexture != ti->texture) {
    Flush();
    m.batchTexture = ti->texture;
  }
  const float iw = 1.0f / tex.Width(), ih = 1.0f / tex.Height();
  const float u0 = static_cast<float>(src.x) * iw, v0 = static_cast<float>(src.y) * ih;
  const float u1 = static_cast<float>(src.x + src.w) * iw, v1 = static_cast<float>(src.y + src.h) * ih;
  const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
  const Uint8 a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
  const int base = static_cast<int>(m.vertices.size());
  for (int i = 0; i < 4; ++i) {
    double sx, sy;
    draw_.Apply(corners[2 * i], corners[2 * i + 1], sx, sy);
    m.vertices.push_back(SDL_Vertex{{static_cast<float>(sx), static_cast<float>(sy)},
                                    {255, 255, 255, a},
                                    {uv[2 * i], uv[2 * i + 1]}});
  }
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  for (int i : idx) m.indices.push_back(base + i);
}

void Renderer::DrawLines(const double* points, int count, bool closed, unsigned rgba) {
  Flush();
  if (impl_->clippedAway) return;
  std::vector<SDL_FPoint> pts;
  for (int i = 0; i < count; ++i) {
    double sx, sy;
    draw_.Apply(points[2 * i], points[2 * i + 1], sx, sy);
    pts.push_back({static_cast<float>(sx), static_cast<float>(sy)});
  }
  if (closed && count > 0) pts.push_back(pts.front());
  SDL_SetRenderDrawColor(impl_->renderer, (rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255);
  SDL_RenderDrawLinesF(impl_->renderer, pts.data(), static_cast<int>(pts.size()));
}

void Renderer::SetClip(const Rect& r) {
  Flush();
  double x0, y0, x1, y1;
  draw_.Apply(r.x, r.y, x0, y0);
  draw_.Apply(r.x + r.w, r.y + r.h, x1, y1);
  const SDL_Rect clip{static_cast<int>(std::floor(std::min(x0, x1))), static_cast<int>(std::floor(std::min(y0, y1))),
                      static_cast<int>(std::ceil(std::fabs(x1 - x0))), static_cast<int>(std::ceil(std::fabs(y1 - y0)))};
  SDL_Rect inside{0, 0, 0, 0};
  impl_->clippedAway = !SDL_IntersectRect(&clip, &impl_->screen, &inside);
  if (!impl_->clippedAway) SDL_RenderSetClipRect(impl_->renderer, &inside);
}

void Renderer::ClearClip() {
  Flush();
  impl_->clippedAway = false;
  SDL_RenderSetClipRect(impl_->renderer, &impl_->screen);
}

void Renderer::End() {
  Flush();
  if (!impl_->surface) SDL_RenderPresent(impl_->renderer);
}

bool Renderer::SavePng(const std::string& path, std::string& error) {
  Flush();
  // A window's renderer reads back what the window shows, at its drawable's own size.
  int w = screenW_, h = screenH_;
  if (!impl_->surface) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  // The picture is made in memory and written in one checked step: SDL's own file writing does
  // not report a write that fails at the end (a full disk leaves a PNG without its end).
  std::string png;
  if (ok) ok = EncodePng(shot, png);
  if (!ok) error = "cannot write screenshot " + path + ": " + SDL_GetError();
  std::string why;
  if (ok && !FileAccess::WriteWhole(path, png, why)) {
    error = "cannot write screenshot " + path + ": " + why;
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}
