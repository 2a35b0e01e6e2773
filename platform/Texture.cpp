#include "platform/Texture.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

#include "platform/ExitCode.h"
#include "platform/HelperTurns.h"
#include "platform/TextureImpl.h"

namespace {

// Decodes a picture file into RGBA bytes and notes whether it is opaque throughout. Runs on the
// main thread or on a helper thread; touches nothing but the file and its own surface.
DecodedPicture Decode(const std::string& path) {
  DecodedPicture d;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    d.error = "cannot read image " + path + ": " + IMG_GetError();
    return d;
  }
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
      d.error = "cannot convert image " + path + ": " + SDL_GetError();
      return d;
    }
  }
  // ABGR8888 keeps its bytes in the order R, G, B, A.
  int runTop = 0;
  for (int y = 0; y <= rgba->h; ++y) {
    bool opaque = y < rgba->h;
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; opaque && x < rgba->w; ++x) opaque = row[4 * x + 3] == 255;
    if (opaque) continue;
    if (y - runTop > d.opaqueBottom - d.opaqueTop) {
      d.opaqueTop = runTop;
      d.opaqueBottom = y;
    }
    runTop = y + 1;
  }
  d.surface = rgba;
  return d;
}

// The size from a PNG file's header (signature and IHDR chunk); false when the file is no PNG.
bool PngSize(const std::string& path, int& w, int& h) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char b[24];
  const bool read = std::fread(b, 1, sizeof b, f) == sizeof b;
  std::fclose(f);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!read || std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  auto be = [&](int at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
  };
  const uint32_t pw = be(16), ph = be(20);
  // Textures larger than this exist on no renderer; a header that claims more is damaged.
  if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// A helper thread's decoding: the picture, or an empty one of size 0 when the file does not have
// the size its header said (damaged). On a helper it waits for its turn first (HelperTurns).
DecodedPicture DecodeSized(const std::string& path, int w, int h, bool helperThread, unsigned long long turn = 0) {
  if (helperThread) HelperTurns::Shared().Begin(turn);
  DecodedPicture d = Decode(path);
  if (helperThread) HelperTurns::Shared().End();
  if (d.surface && (d.surface->w != w || d.surface->h != h)) {
    SDL_FreeSurface(d.surface);
    d.surface = nullptr;
  }
  // SDL keeps an error message per thread; a helper thread's must not outlive it.
  if (helperThread) SDL_TLSCleanup();
  return d;
}

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
// A decoding on a helper thread in its turn, or on first use when no thread is to be had.
std::future<DecodedPicture> StartDecoding(const std::string& path, int w, int h) {
  const unsigned long long turn = HelperTurns::Shared().Take();
  try {
    return std::async(std::launch::async, DecodeSized, path, w, h, true, turn);
  } catch (const std::system_error&) {
    // The turn is passed on here, so that the pictures after this one still get theirs.
    HelperTurns::Shared().Begin(turn);
    HelperTurns::Shared().End();
    return std::async(std::launch::deferred, DecodeSized, path, w, h, false, 0ull);
  }
}
#endif

// Decodings started ahead of their pictures, by path, with the size the header gave. Only the
// main thread reaches this. What nobody took is freed at exit, once its thread is done.
struct AheadDecoding {
  int w = 0, h = 0;
  std::future<DecodedPicture> pending;
};
struct AheadDecodings {
  std::map<std::string, AheadDecoding> byPath;
  ~AheadDecodings() {
    for (auto& [path, a] : byPath) {
      DecodedPicture d = a.pending.get();
      if (d.surface) SDL_FreeSurface(d.surface);
    }
  }
};
AheadDecodings& Ahead() {
  static AheadDecodings ahead;
  return ahead;
}

}  // namespace

unsigned long long Texture::Impl::NextSerial() {
  static std::atomic<unsigned long long> next{1};
  return next++;
}

Texture::Impl::~Impl() {
  if (pending.valid()) {
    DecodedPicture d = pending.get();
    if (d.surface) SDL_FreeSurface(d.surface);
  }
  if (texture) SDL_DestroyTexture(texture);
  if (surface) SDL_FreeSurface(surface);
}

void Texture::Impl::Finish() {
  if (decoded) return;
  DecodedPicture d = pending.get();
  decoded = true;
  if (!d.surface) throw DataError("missing or damaged image " + path);
  surface = d.surface;
  opaqueTop = d.opaqueTop;
  opaqueBottom = d.opaqueBottom;
}

SDL_Surface* Texture::Impl::Pixels() {
  Finish();
  if (!surface) {
    DecodedPicture d = Decode(path);
    surface = d.surface;
  }
  return surface;
}

void Texture::Impl::ReleasePixels() {
  if (keepPixels || !surface) return;
  SDL_FreeSurface(surface);
  surface = nullptr;
#ifdef __GLIBC__
  // A page's pixels are megabytes in the middle of the heap; give them back to the system.
  malloc_trim(0);
#endif
}

Texture::Texture() : impl_(std::make_unique<Impl>()) {}
Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
  DecodedPicture d = Decode(path);
  if (!d.surface) {
    error = d.error;
    return nullptr;
  }
  std::unique_ptr<Texture> t(new Texture());
  t->impl_->surface = d.surface;
  t->impl_->opaqueTop = d.opaqueTop;
  t->impl_->opaqueBottom = d.opaqueBottom;
  t->impl_->decoded = true;
  t->impl_->path = path;
  t->width_ = d.surface->w;
  t->height_ = d.surface->h;
  t->path_ = path;
  return t;
}

std::unique_ptr<Texture> Texture::LoadInBackground(const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (!PngSize(path, w, h)) return Load(path, error);  // no PNG: Load says what is wrong with it
  // The image library sets itself up on first use; that happens here, on this thread, and never
  // on two helper threads at once.
  IMG_Init(IMG_INIT_PNG);
  std::unique_ptr<Texture> t(new Texture());
  if (auto it = Ahead().byPath.find(path); it != Ahead().byPath.end() && it->second.w == w && it->second.h == h) {
    t->impl_->pending = std::move(it->second.pending);
    Ahead().byPath.erase(it);
  } else {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // No helper threads in this build: the picture decodes on first use.
    t->impl_->pending = std::async(std::launch::deferred, DecodeSized, path, w, h, false, 0ull);
#else
    t->impl_->pending = StartDecoding(path, w, h);
#endif
  }
  t->impl_->path = path;
  t->width_ = w;
  t->height_ = h;
  t->path_ = path;
  return t;
}

void Texture::DecodeAhead(const std::string& path) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  (void)path;  // no helper threads: each picture decodes on its first use
#else
  if (Ahead().byPath.count(path)) return;
  int w = 0, h = 0;
  if (!PngSize(path, w, h)) return;  // its LoadInBackground will say what is wrong with it
  IMG_Init(IMG_INIT_PNG);  // set up here, on this thread, before any helper thread decodes
  AheadDecoding a;
  a.w = w;
  a.h = h;
  a.pending = StartDecoding(path, w, h);
  Ahead().byPath.emplace(path, std::move(a));
#endif
}

std::unique_ptr<Texture> Texture::Solid(int width, int height, unsigned rgba) {
  std::unique_ptr<Texture> t(new Texture());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, (rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
  t->impl_->surface = s;
  t->impl_->opaqueBottom = (rgba & 255) == 255 ? height : 0;
  t->impl_->decoded = true;
  t->impl_->keepPixels = true;
  t->impl_->path = "solid";
  t->width_ = width;
  t->height_ = height;
  t->path_ = "solid";
  return t;
}

bool Texture::Opaque() const {
  impl_->Finish();
  return impl_->opaqueTop == 0 && impl_->opaqueBottom == height_;
}

void Texture::OpaqueRows(int& top, int& bottom) const {
  impl_->Finish();
  top = impl_->opaqueTop;
  bottom = impl_->opaqueBottom;
}

int Texture::Alpha(int x, int y) const { return static_cast<int>(Rgba(x, y) & 255); }

unsigned Texture::Rgba(int x, int y) const {
  const SDL_Surface* s = impl_->Pixels();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return unsigned(r) << 24 | unsigned(g) << 16 | unsigned(b) << 8 | a;
}
