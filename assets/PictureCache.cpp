#include "assets/PictureCache.h"

#include <memory>

#include "frame/Game.h"
#include "platform/Log.h"
#include "platform/Texture.h"

const Texture* LoadPicture(Game& g, const std::string& file) {
  if (auto it = g.textures.find(file); it != g.textures.end()) return it->second.get();
  std::string error;
  std::unique_ptr<Texture> tex = Texture::Load(g.dataDir + "/" + file, error);
  if (!tex) {
    // The game goes on without the picture, but a missing one must not pass unnoticed.
    ErrorLine("zibb: " + error);
    return nullptr;
  }
  return (g.textures[file] = std::move(tex)).get();
}
