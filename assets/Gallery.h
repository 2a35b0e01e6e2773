#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;
class SpriteSheet;
class Texture;
namespace gallery {
struct Block;
struct Label;
struct PageFrame;
}  // namespace gallery

/// The names of every sprite sheet, in the order the gallery lists them (alphabetical).
std::vector<std::string> GallerySheets();

/// A page of the sprite gallery: every set of one sheet with its name written under it, the
/// frames of a numbered set side by side, an animation playing. The actor keeps the page's sheet
/// and restarts the play-once animations every second so that they can be watched again.
class Gallery : public Actor {
 public:
  Gallery(Game& g, std::unique_ptr<SpriteSheet> sheet, std::unique_ptr<SpriteSheet> labels);
  ~Gallery() override;

  void Tick() override;
  void Kill() override;

  /// Lays the sheet out on pages and draws page `page` (1-based) on `group`; false with a reason
  /// when there is no such page.
  bool Build(int page, std::string& error);
  /// How many pages the sheet fills on this device.
  int PageCount() const { return pageCount_; }
  const SpriteSheet& Sheet() const { return *sheet_; }
  Group* group = nullptr;

 private:
  /// Draws one page of laid-out blocks: the backdrop, the title, each cell's box and picture, and
  /// each block's name.
  void DrawPage(int page, const gallery::Label& label, const gallery::PageFrame& frame,
                const std::vector<gallery::Block>& blocks);

  Game& g_;
  std::unique_ptr<SpriteSheet> sheet_;
  std::unique_ptr<SpriteSheet> ownLabels_;  ///< the solids sheet, when the factories are not open
  const SpriteSheet* labels_ = nullptr;
  std::unique_ptr<Texture> backdrop_, cellTex_;
  std::vector<Sprite*> playOnce_;
  double nextRestart_ = 0;
  int pageCount_ = 0;
};

/// Shows page `page` (from 1) of the named sheet ("solids", "props", ...) at the device's
/// resolution, above everything else on the stage. An unknown sheet, a sheet that fails to open
/// or a page past the last gives false and one line in error.
bool ShowGallery(Game& g, const std::string& sheet, int page, std::string& error);
