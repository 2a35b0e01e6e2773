#include "assets/PictureCache.h"

#include <memory>

#include "frame/Game.h"
#include "platform/Log.h"
#include "platform/Texture.h"

const Texture* LoadPicture(Game& g, const std::string& file) {
  if (auto it = g.textures.find(file); it != g.textures.end()) return it->second.get();
  std::string error;
  // Decoded on a helper thread; the first draw waits for it, so a screen's pictures decode side by side.
  std::unique_ptr<Texture> tex = Texture::LoadInBackground(g.dataDir + "/" + file, error);
  if (!tex) {
    // The game goes on without the picture, but a missing one must not pass unnoticed.
    ErrorLine("zibb: " + error);
    return nullptr;
  }
  return (g.textures[file] = std::move(tex)).get();
}
