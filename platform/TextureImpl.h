#pragma once
// Private to the platform: what a Texture holds. Included only by platform sources.
#include <SDL2/SDL.h>

#include <future>
#include <string>

#include "platform/Texture.h"

/// A decoded picture: its pixels as RGBA bytes, and the longest run of rows opaque throughout.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  int opaqueTop = 0, opaqueBottom = 0;
  std::string error;
};

struct Texture::Impl {
  SDL_Surface* surface = nullptr;  // the pixels until the renderer has made the texture
  SDL_Texture* texture = nullptr;  // made by the renderer on first draw
  SDL_Renderer* owner = nullptr;   // the renderer the texture belongs to
  int scaleMode = -1;              // the texture's filtering as last set (an SDL_ScaleMode), -1 unknown
  bool blends = true;              // drawn with blending (SDL_BLENDMODE_BLEND) rather than copied
  int opaqueTop = 0, opaqueBottom = 0;  // rows opaqueTop..opaqueBottom-1 are opaque throughout
  bool decoded = false;            // surface and the opaque rows are known
  bool keepPixels = false;         // made in memory (Solid): no file to read them again from
  std::future<DecodedPicture> pending;  // the decoding under way on a helper thread
  std::string path;
  /// Tells this picture apart from every other made in the run, even one at the same address
  /// after this one is gone (the renderer's pre-scaled copy remembers what it copied by it).
  const unsigned long long serial = NextSerial();
  static unsigned long long NextSerial();
  /// Waits for a decoding under way and takes its result; throws DataError when it failed.
  void Finish();
  /// The pixels, decoded or read again from the file; null when that fails.
  SDL_Surface* Pixels();
  /// Frees the pixels once the texture holds them.
  void ReleasePixels();
  ~Impl();
};
