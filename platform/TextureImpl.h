#pragma once
// Private to the platform: what a Texture holds. Included only by platform sources.
#include <SDL2/SDL.h>

#include "platform/Texture.h"

struct Texture::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Texture* texture = nullptr;  // made by the renderer on first draw
  SDL_Renderer* owner = nullptr;   // the renderer the texture belongs to
  ~Impl() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
  }
};
