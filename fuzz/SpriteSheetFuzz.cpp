// Sprite-sheet descriptions as the game opens them: a description beside its page image, opened,
// walked through frame by frame, and every set shown as a sprite, played and drawn.
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Display.h"
#include "platform/FrameRate.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"
#include "platform/Texture.h"

namespace fs = std::filesystem;

namespace {

// The description is written as the hands sheet at base resolution; one small page image stands
// beside it under the names of the pages the corpus sheets use.
constexpr const char* SheetName = "hands";
const char* const PageNames[] = {"hands.png", "text.png"};
constexpr int ScreenW = 64, ScreenH = 48;
// Long enough for a play-once sequence of a few frames to end and for a repeating one to wrap.
constexpr int PlayedFrames = 40;
constexpr int DrawEvery = 10;

const fs::path& SheetFolder() {
  static const fs::path folder = [] {
    const fs::path data = ScratchFolder() / "data";
    fs::create_directories(data);
    for (const char* page : PageNames) fs::copy_file(fs::path(ZIBB_FUZZ_DIR) / "sheet-page.png", data / page);
    return data;
  }();
  return folder;
}

Renderer& Screen() {
  static const std::unique_ptr<Renderer> screen = Renderer::CreateSoftware(ScreenW, ScreenH, ScreenW, ScreenH);
  return *screen;
}

void CheckSets(const SpriteSheet& sheet) {
  Expect(!sheet.Sets().empty(), "an opened sheet has sets");
  for (const SpriteSet& set : sheet.Sets()) {
    Expect(sheet.FindSet(set.name) == &set, "a set is found by its name");
    Expect(set.frameCount >= 1 && set.firstFrame >= 1, "a set has frames");
    Expect(static_cast<size_t>(set.firstFrame - 1 + set.frameCount) <= sheet.Frames().size(),
           "a set's frames are in the sheet's list");
    Expect(set.durationMs > 0, "a set's sequence takes time");
    for (int n = 1; n <= set.frameCount; ++n) {
      const SpriteFrame& f = sheet.FrameOf(set, n);
      Expect(f.page >= 0, "a frame lies on a page");
      const Texture& page = sheet.Page(f.page);
      const Rect& r = f.textureRect;
      Expect(r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= page.Width() && r.y + r.h <= page.Height(),
             "a frame's pixels lie inside its page");
    }
  }
}

void PlayAndDraw(const SpriteSheet& sheet) {
  Display display(ScreenW, ScreenH);
  for (const SpriteSet& set : sheet.Sets()) {
    Sprite* sprite = display.Stage().Add(std::make_unique<Sprite>(sheet, set));
    sprite->x = ScreenW / 2.0;
    sprite->y = ScreenH / 2.0;
    sprite->Play();
  }
  for (int i = 1; i <= PlayedFrames; ++i) {
    display.Advance(FrameSeconds);
    for (int c = 1; c <= display.Stage().NumChildren(); ++c) {
      const Sprite& s = static_cast<const Sprite&>(*display.Stage().Child(c));
      Expect(s.Frame() >= 1 && s.Frame() <= s.FrameCount(), "a playing sprite shows one of its frames");
      s.ContentBounds();
    }
    if (i % DrawEvery == 0) display.Draw(Screen(), 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = SheetFolder();
  const fs::path description = folder / (std::string(SheetName) + ".json");
  WriteWholeFile(description, std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const std::unique_ptr<SpriteSheet> sheet = SpriteSheet::Open(folder.string(), SheetName, error);
  if (!sheet) {
    Expect(OneLine(error), "a damaged sheet is named in one line");
    Expect(error.find(folder.string()) != std::string::npos, "a damaged sheet's message names the file");
    return 0;
  }
  CheckSets(*sheet);
  PlayAndDraw(*sheet);
  return 0;
}
