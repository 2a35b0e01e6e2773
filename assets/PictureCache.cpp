#include "assets/PictureCache.h"

#include <memory>
#include <set>

#include "assets/AssetsState.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"

const Texture* LoadPicture(Game& g, const std::string& file) {
  if (auto it = Assets(g).textures.find(file); it != Assets(g).textures.end()) return it->second.get();
  std::string error;
  // Decoded on a helper thread; the first draw waits for it, so a screen's pictures decode side by side.
  std::unique_ptr<Texture> tex = Texture::LoadInBackground(g.dataDir + "/" + file, error);
  if (!tex) {
    // The game goes on without the picture, but a missing one must not pass unnoticed.
    ErrorLine("zibb: " + error);
    return nullptr;
  }
  return (Assets(g).textures[file] = std::move(tex)).get();
}

namespace {
void CollectShown(const DisplayObject& o, std::set<const Texture*>& shown) {
  if (const auto* img = dynamic_cast<const Image*>(&o)) shown.insert(&img->texture());
  if (const auto* group = dynamic_cast<const Group*>(&o)) {
    for (int i = 1; i <= group->NumChildren(); ++i) CollectShown(*group->Child(i), shown);
  }
}
}  // namespace

void ForgetUnshownPictures(Game& g) {
  std::set<const Texture*> shown;
  CollectShown(g.display.Stage(), shown);
  for (auto it = Assets(g).textures.begin(); it != Assets(g).textures.end();) {
    it = shown.count(it->second.get()) ? std::next(it) : Assets(g).textures.erase(it);
  }
}
