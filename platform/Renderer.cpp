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

// Device pixels closer than this to a whole number count as on it (float noise of the transforms).
constexpr double kSnap = 1e-3;

// A screen position as a whole pixel, held far outside any screen but within what an int holds:
// a quad placed absurdly far away (or not at a finite place at all) is merely off the screen.
int PixelOf(double v) {
  constexpr double Far = 1 << 30;
  return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -Far, Far));
}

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

// A scaled opaque picture that fills most of the screen (the road, the menu's background) is drawn
// once into a copy at its size on the screen, and from then on the copy is drawn one texel a pixel,
// without filtering, while the picture stays where it is: a shaken road is drawn from the picture
// itself until it is back in its place. The copy costs at most this much memory, so the largest
// screens, whose own pictures are large, keep the memory and draw the picture each frame.
constexpr long long kPrescaledBytes = 4ll << 20;

// Where a quad was, exactly: its picture (by serial) and its corners on the output.
struct QuadPlace {
  unsigned long long source = 0;
  SDL_Vertex v[4]{};
  SDL_Rect box{0, 0, 0, 0};  // the output pixels it reaches
  bool Same(const QuadPlace& o) const {
    if (source != o.source || !SDL_RectEquals(&box, &o.box)) return false;
    for (int i = 0; i < 4; ++i) {
      const SDL_Vertex &a = v[i], &b = o.v[i];
      if (a.position.x != b.position.x || a.position.y != b.position.y || a.tex_coord.x != b.tex_coord.x ||
          a.tex_coord.y != b.tex_coord.y)
        return false;
    }
    return true;
  }
};

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  bool ownsRenderer = true;
  // The device screen's pixels in the output: nothing is drawn outside them.
  SDL_Rect screen{0, 0, 0, 0};
  bool clippedAway = false;  // a clip that lies wholly off the screen: nothing is drawn until ClearClip
  // The frame being collected.
  bool frameOpen = false;
  unsigned background = 0;
  std::vector<Quad> quads;
  std::vector<SDL_Rect> clips;
  int clip = -1;  // the clip of the quads to come; -1: the device screen
  // Consecutive quads of one texture are drawn with a single SDL_RenderGeometry call.
  SDL_Texture* batchTexture = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Per frame, kept for their room: which quads are left out, each picture's filtering.
  std::vector<char> hiddenQuads;
  std::vector<std::pair<Texture::Impl*, bool>> filtered;  // picture, filtered this frame
  // The pre-scaled copy and the place it was made for; the candidate seen in the last frame that
  // had none (a copy is made when a picture is seen twice in the same place).
  SDL_Texture* prescaled = nullptr;
  QuadPlace prescaledPlace, lastSeen;
  ~Impl() {
    if (prescaled) SDL_DestroyTexture(prescaled);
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

namespace {
// Draws the quad into a new pre-scaled copy for its place; without one (no memory for it, say)
// the picture goes on being drawn as it is.
void MakePrescaled(Renderer::Impl& m, const Quad& q, const QuadPlace& place) {
  SDL_Renderer* sr = m.renderer;
  if (m.prescaled) SDL_DestroyTexture(m.prescaled);
  m.prescaled = SDL_CreateTexture(sr, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, place.box.w, place.box.h);
  m.prescaledPlace = QuadPlace{};
  if (!m.prescaled) return;  // no copy: the picture is drawn as it is
  SDL_SetTextureBlendMode(m.prescaled, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(m.prescaled, SDL_ScaleModeNearest);
  // The picture is drawn into the copy exactly as it would be onto the screen, moved by whole
  // pixels only, so that the copy holds the very pixels the screen would get.
  SDL_Vertex v[4];
  for (int k = 0; k < 4; ++k) {
    v[k] = q.v[k];
    v[k].position.x -= static_cast<float>(place.box.x);
    v[k].position.y -= static_cast<float>(place.box.y);
  }
  // The picture is scaled, so the frame has set it to linear filtering already (Flush).
  if (q.tex->blends) {
    SDL_SetTextureBlendMode(q.tex->texture, SDL_BLENDMODE_NONE);
    q.tex->blends = false;
  }
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_SetRenderTarget(sr, m.prescaled) != 0 || SDL_RenderGeometry(sr, q.tex->texture, v, 4, idx, 6) != 0) {
    SDL_SetRenderTarget(sr, nullptr);
    SDL_DestroyTexture(m.prescaled);
    m.prescaled = nullptr;
    return;
  }
  SDL_SetRenderTarget(sr, nullptr);
  m.prescaledPlace = place;
}
}  // namespace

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
  Impl& m = *impl_;
  m.quads.clear();
  m.clips.clear();
  m.clip = -1;
  m.clippedAway = false;
  m.frameOpen = true;
  m.background = rgb;
  stats_ = FrameStats{};
}

void Renderer::DrawQuad(const Texture& tex, const Rect& src, const double (&corners)[8], double alpha) {
  Impl& m = *impl_;
  if (m.clippedAway) return;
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
  const Uint8 shade = static_cast<Uint8>(std::clamp(brightness_, 0.0, 1.0) * 255.0 + 0.5);
  Quad q;
  q.tex = ti;
  q.clip = m.clip;
  double sx[4], sy[4];
  for (int i = 0; i < 4; ++i) {
    draw_.Apply(corners[2 * i], corners[2 * i + 1], sx[i], sy[i]);
    q.v[i] = SDL_Vertex{{static_cast<float>(sx[i]), static_cast<float>(sy[i])}, {shade, shade, shade, a}, {uv[2 * i], uv[2 * i + 1]}};
  }
  const double x0 = *std::min_element(sx, sx + 4), x1 = *std::max_element(sx, sx + 4);
  const double y0 = *std::min_element(sy, sy + 4), y1 = *std::max_element(sy, sy + 4);
  q.reach = PixelBox{PixelOf(std::floor(x0 + kSnap)), PixelOf(std::floor(y0 + kSnap)), PixelOf(std::ceil(x1 - kSnap)),
                     PixelOf(std::ceil(y1 - kSnap))};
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
      q.covers = PixelBox{PixelOf(std::ceil(x0 - kSnap)), PixelOf(std::ceil(oy0 - kSnap)),
                          PixelOf(std::floor(x1 + kSnap)), PixelOf(std::floor(oy1 + kSnap))};
    }
  }
  // Nothing is drawn outside the clip, or outside the device screen without one.
  const SDL_Rect& c = q.clip >= 0 ? m.clips[static_cast<size_t>(q.clip)] : m.screen;
  const PixelBox cb{c.x, c.y, c.x + c.w, c.y + c.h};
  q.reach = q.reach.Meet(cb);
  q.covers = q.covers.Meet(cb);
  // Without filtering a texel lands on exactly the pixel that linear filtering would give it all
  // to: when the picture is upright, at its own pixel size and on whole pixels of the output.
  q.exact = false;
  if (upright) {
    q.exact = Whole(sx[0]) && Whole(sy[0]) && std::fabs(sx[1] - sx[0] - src.w) < kSnap &&
              std::fabs(sy[3] - sy[0] - src.h) < kSnap;
  }
  m.quads.push_back(q);
}

void Renderer::Flush() {
  Impl& m = *impl_;
  if (m.frameOpen) ClearFrame();
  PickHiddenAndFiltering();
  SetFiltering();
  DrawQuads();
}

void Renderer::ClearFrame() {
  Impl& m = *impl_;
  SDL_Renderer* sr = m.renderer;
  m.frameOpen = false;
  // Bands of the window outside the device screen (a window of another shape) are black.
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sr, &ow, &oh);
  const SDL_Rect& scr = m.screen;
  SDL_RenderSetClipRect(sr, nullptr);
  if (!thrifty_ || scr.x > 0 || scr.y > 0 || scr.x + scr.w < ow || scr.y + scr.h < oh) {
    SDL_SetRenderDrawColor(sr, 0, 0, 0, 255);
    SDL_RenderClear(sr);
  }
  SDL_RenderSetClipRect(sr, &scr);
  // The background colour goes only where the largest opaque picture leaves the screen open.
  PixelBox best;
  for (const Quad& q : m.quads) {
    if (q.covers.Area() > best.Area()) best = q.covers;
  }
  if (!thrifty_) best = PixelBox{};
  double x0, y0, x1, y1;  // the device screen in the output, to the fraction of a pixel
  toOutput_.Apply(0, 0, x0, y0);
  toOutput_.Apply(screenW_, screenH_, x1, y1);
  std::vector<SDL_FRect> bands;
  auto band = [&](double bx0, double by0, double bx1, double by1) {
    if (bx1 > bx0 && by1 > by0)
      bands.push_back({static_cast<float>(bx0), static_cast<float>(by0), static_cast<float>(bx1 - bx0),
                       static_cast<float>(by1 - by0)});
  };
  if (best.Empty()) {
    band(x0, y0, x1, y1);
  } else {
    const double cy0 = std::clamp<double>(best.y0, y0, y1), cy1 = std::clamp<double>(best.y1, y0, y1);
    band(x0, y0, x1, cy0);
    band(x0, cy1, x1, y1);
    band(x0, cy0, std::clamp<double>(best.x0, x0, x1), cy1);
    band(std::clamp<double>(best.x1, x0, x1), cy0, x1, cy1);
  }
  SDL_SetRenderDrawColor(sr, (m.background >> 16) & 255, (m.background >> 8) & 255, m.background & 255, 255);
  for (const SDL_FRect& b : bands) {
    SDL_RenderFillRectF(sr, &b);
    stats_.fillPixels += std::lround(static_cast<double>(b.w) * b.h);
  }
}

void Renderer::PickHiddenAndFiltering() {
  Impl& m = *impl_;
  // The large opaque pictures, each with its place in the frame: a quad that lies wholly under a
  // later one is never seen.
  const long long big = static_cast<long long>(screenW_) * screenH_ / 16;
  std::vector<size_t> covers;
  for (size_t i = 0; i < m.quads.size(); ++i) {
    if (thrifty_ && m.quads[i].covers.Area() >= big) covers.push_back(i);
  }
  // What is left out, and each picture's filtering for the whole frame: none when every quad of
  // it that is drawn lands one texel a pixel, else linear for all of them (a quad that lands one
  // on one gets the same pixels either way). One filtering per picture and frame spares the
  // window's renderer a flush of its queue at every change.
  std::vector<char>& hiddenQuads = m.hiddenQuads;
  std::vector<std::pair<Texture::Impl*, bool>>& filtered = m.filtered;
  hiddenQuads.assign(m.quads.size(), 0);
  filtered.clear();
  for (size_t i = 0; i < m.quads.size(); ++i) {
    const Quad& q = m.quads[i];
    bool hidden = q.reach.Empty();
    for (size_t c : covers) {
      if (c > i && q.reach.Inside(m.quads[c].covers)) hidden = true;
    }
    hiddenQuads[i] = hidden;
    if (hidden) continue;
    auto f = std::find_if(filtered.begin(), filtered.end(), [&](const auto& e) { return e.first == q.tex; });
    if (f == filtered.end()) f = filtered.insert(filtered.end(), {q.tex, false});
    if (!(q.exact && thrifty_)) f->second = true;
  }
}

void Renderer::SetFiltering() {
  Impl& m = *impl_;
  SDL_Renderer* sr = m.renderer;
  if (m.surface) return;
  bool flushed = false;
  for (const auto& [tex, linear] : m.filtered) {
    const int mode = linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (tex->scaleMode == mode) continue;
    // Draws already queued with this texture must keep the filtering they were given.
    if (!flushed) SDL_RenderFlush(sr);
    flushed = true;
    SDL_SetTextureScaleMode(tex->texture, static_cast<SDL_ScaleMode>(mode));
    tex->scaleMode = mode;
  }
}

bool Renderer::DrawFromCopy(size_t index, int& clip) {
  // The first large scaled opaque picture of the frame: drawn from its pre-scaled copy when there
  // is one for this place, else a copy is made once it has stayed put for a frame.
  Impl& m = *impl_;
  SDL_Renderer* sr = m.renderer;
  const Quad& q = m.quads[index];
  QuadPlace place;
  place.source = q.tex->serial;
  std::copy(q.v, q.v + 4, place.v);
  place.box = SDL_Rect{q.reach.x0, q.reach.y0, q.reach.x1 - q.reach.x0, q.reach.y1 - q.reach.y0};
  if (!(m.prescaled && place.Same(m.prescaledPlace)) && place.Same(m.lastSeen)) {
    m.FlushBatch();
    MakePrescaled(m, q, place);
    clip = -2;  // the screen's clip is set again below
  }
  m.lastSeen = place;
  if (!(m.prescaled && place.Same(m.prescaledPlace))) return false;
  m.FlushBatch();
  if (q.clip != clip) {
    clip = q.clip;
    SDL_RenderSetClipRect(sr, &m.screen);
  }
  SDL_RenderCopy(sr, m.prescaled, nullptr, &place.box);
  ++stats_.prescaled;
  return true;
}

void Renderer::DrawQuads() {
  Impl& m = *impl_;
  SDL_Renderer* sr = m.renderer;
  const long long screenArea = static_cast<long long>(m.screen.w) * m.screen.h;
  const bool window = m.surface == nullptr;
  std::vector<char>& hiddenQuads = m.hiddenQuads;
  int clip = -1;
  bool candidateSeen = false;
  for (size_t i = 0; i < m.quads.size(); ++i) {
    const Quad& q = m.quads[i];
    if (hiddenQuads[i]) {
      ++stats_.hidden;
      continue;
    }
    ++stats_.drawn;
    stats_.quadPixels += q.reach.Area();
    if (!candidateSeen && thrifty_ && q.solid && !q.exact && q.clip < 0 && q.covers.Area() * 2 >= screenArea &&
        q.reach.Area() * 4 <= kPrescaledBytes) {
      candidateSeen = true;
      if (DrawFromCopy(i, clip)) continue;
    }
    // The software renderer never filters; a window's renderer filters what needs it (above).
    if (q.exact && thrifty_ && (!window || q.tex->scaleMode == SDL_ScaleModeNearest)) ++stats_.unfiltered;
    if (q.clip != clip) {
      m.FlushBatch();
      clip = q.clip;
      SDL_RenderSetClipRect(sr, clip >= 0 ? &m.clips[static_cast<size_t>(clip)] : &m.screen);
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
  // A frame without the picture forgets where it was (a flush with nothing to draw is no frame).
  if (!candidateSeen && !m.quads.empty()) m.lastSeen = QuadPlace{};
  m.quads.clear();
  if (clip != m.clip) {
    SDL_RenderSetClipRect(sr, m.clip >= 0 ? &m.clips[static_cast<size_t>(m.clip)] : &m.screen);
  }
}

void Renderer::ForgetCopies() {
  Impl& m = *impl_;
  if (m.prescaled) SDL_DestroyTexture(m.prescaled);
  m.prescaled = nullptr;
  m.prescaledPlace = QuadPlace{};
  m.lastSeen = QuadPlace{};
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
  double x0, y0, x1, y1;
  draw_.Apply(r.x, r.y, x0, y0);
  draw_.Apply(r.x + r.w, r.y + r.h, x1, y1);
  const SDL_Rect clip{PixelOf(std::floor(std::min(x0, x1))), PixelOf(std::floor(std::min(y0, y1))),
                      PixelOf(std::ceil(std::fabs(x1 - x0))), PixelOf(std::ceil(std::fabs(y1 - y0)))};
  SDL_Rect inside{0, 0, 0, 0};
  impl_->clippedAway = !SDL_IntersectRect(&clip, &impl_->screen, &inside);
  impl_->clips.push_back(inside);
  impl_->clip = static_cast<int>(impl_->clips.size()) - 1;
}

void Renderer::ClearClip() {
  impl_->clippedAway = false;
  impl_->clip = -1;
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
