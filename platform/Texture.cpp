#include "platform/Texture.h"

#include <SDL2/SDL_image.h>

#include "platform/TextureImpl.h"

Texture::Texture() : impl_(std::make_unique<Impl>()) {}
Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = "cannot read image " + path + ": " + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = "cannot convert image " + path + ": " + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Texture> t(new Texture());
  t->impl_->surface = rgba;
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  t->path_ = path;
  return t;
}

std::unique_ptr<Texture> Texture::Solid(int width, int height, unsigned rgba) {
  std::unique_ptr<Texture> t(new Texture());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, (rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
  t->impl_->surface = s;
  t->width_ = width;
  t->height_ = height;
  t->path_ = "solid";
  return t;
}

int Texture::Alpha(int x, int y) const {
  const SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return a;
}
