// The renderer fills each pixel about once, and that changes no pixel: every scene is drawn the
// thrifty way and the plain way (cleared, filled all over, every quad drawn) and the two
// screenshots must be the same bytes; the frame's figures say what was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Display.h"
#include "platform/ExitCode.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "tests/support/TestGame.h"

namespace {
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr int W = 120, H = 80;

struct Picture {
  int w, h;
  unsigned rgba;
  double x, y;  // top-left corner in content units
  double rotation = 0, alpha = 1;
};

struct Scene {
  const char* what;
  std::vector<Picture> pictures;  // bottom to top
  int hidden;                     // quads left out
  long long fill;                 // pixels of the backdrop colour
};

// Draws the pictures on a 120 x 80 screen (one content unit a pixel) and returns the PNG's bytes.
std::string Draw(const std::vector<Picture>& pictures, bool thrifty, const fs::path& png, Renderer::FrameStats& stats) {
  Display display(W, H);
  std::vector<std::unique_ptr<Texture>> textures;
  for (const Picture& p : pictures) {
    textures.push_back(Texture::Solid(p.w, p.h, p.rgba));
    Image* img = display.NewImage(*textures.back());
    img->x = p.x + p.w / 2.0;
    img->y = p.y + p.h / 2.0;
    img->rotation = p.rotation;
    img->alpha = p.alpha;
  }
  std::unique_ptr<Renderer> r = Renderer::CreateSoftware(W, H, W, H);
  r->SetThrifty(thrifty);
  display.Draw(*r, 0x3a3f4a);
  stats = r->LastFrame();
  std::string error;
  EXPECT_TRUE(r->SavePng(png.string(), error)) << error;
  return ReadBytes(png);
}
}  // namespace

TEST(Renderer, LeavesOutOnlyWhatCannotBeSeen) {
  const unsigned red = 0xff0000ff, half = 0x00ff0080, blue = 0x0000ffff;
  const Scene scenes[] = {
      {"an opaque picture over the whole screen hides what lies under it", {{30, 20, red, 10, 10}, {W, H, blue, 0, 0}}, 1, 0},
      {"a picture on top of the opaque one stays", {{W, H, blue, 0, 0}, {30, 20, red, 10, 10}}, 0, 0},
      {"a translucent picture hides nothing (the opaque one under it needs no backdrop)", {{30, 20, red, 10, 10}, {W, H, half, 0, 0}}, 0, W * H - 600},
      {"a faded opaque picture hides nothing", {{30, 20, red, 10, 10}, {W, H, blue, 0, 0, 0, 0.5}}, 0, W * H - 600},
      {"a turned opaque picture hides nothing", {{30, 20, red, 40, 30}, {W, H, blue, 0, 0, 10}}, 0, W * H - 600},
      {"the backdrop fills only the bands beside a smaller opaque picture", {{100, 80, blue, 10, 0}}, 0, 20 * H},
      {"a picture reaching past the opaque one into a band stays", {{30, 20, red, 0, 10}, {100, 80, blue, 10, 0}}, 0, 20 * H},
      {"a picture inside it goes", {{30, 20, red, 20, 10}, {100, 80, blue, 10, 0}}, 1, 20 * H},
      {"on half pixels only the whole pixels under the picture count", {{30, 20, red, 20.5, 10}, {100, 80, blue, 10.5, 0}}, 1, 21 * H},
  };
  TempDir dir;
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.what);
    Renderer::FrameStats thrifty, plain;
    const std::string a = Draw(s.pictures, true, dir.path / "thrifty.png", thrifty);
    const std::string b = Draw(s.pictures, false, dir.path / "plain.png", plain);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b) << "the screenshots differ";
    EXPECT_EQ(thrifty.hidden, s.hidden);
    EXPECT_EQ(thrifty.fillPixels, s.fill);
    EXPECT_EQ(plain.hidden, 0);
    EXPECT_EQ(plain.fillPixels, W * H);
  }
}

// A picture's pixels are kept only until it is a texture; its opacity can still be asked (read
// again from the file), and a page that decodes on a helper thread reports damage on first use.
TEST(Renderer, PicturesKeepNoPixelsOnceTexturesAndReportDamageLate) {
  TempDir dir;
  const fs::path good = dir.path / "good.png";
  {
    Display display(W, H);
    std::unique_ptr<Texture> solid = Texture::Solid(8, 4, 0x112233ff);
    display.NewImage(*solid)->SetReferenceTopLeft();
    std::unique_ptr<Renderer> r = Renderer::CreateSoftware(8, 4, 8, 4);
    display.Draw(*r, 0);
    std::string error;
    ASSERT_TRUE(r->SavePng(good.string(), error)) << error;
  }
  std::string error;
  std::unique_ptr<Texture> tex = Texture::LoadInBackground(good.string(), error);
  ASSERT_TRUE(tex) << error;
  EXPECT_EQ(tex->Width(), 8);
  EXPECT_EQ(tex->Height(), 4);
  EXPECT_TRUE(tex->Opaque());  // the screenshot has no transparency
  {
    Display display(W, H);
    display.NewImage(*tex);
    std::unique_ptr<Renderer> r = Renderer::CreateSoftware(8, 4, 8, 4);
    display.Draw(*r, 0);
  }
  EXPECT_EQ(tex->Alpha(3, 2), 255);

  // No PNG at all fails at once; a PNG cut short passes its header and fails on first use.
  const fs::path notPng = dir.path / "no.png", cut = dir.path / "cut.png";
  std::ofstream(notPng, std::ios::binary) << "not a picture";
  const std::string bytes = ReadBytes(good);
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
  error.clear();
  EXPECT_FALSE(Texture::LoadInBackground(notPng.string(), error));
  EXPECT_NE(error.find(notPng.string()), std::string::npos) << error;
  std::unique_ptr<Texture> damaged = Texture::LoadInBackground(cut.string(), error);
  ASSERT_TRUE(damaged);
  try {
    damaged->Opaque();
    ADD_FAILURE() << "a damaged picture passed";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(cut.string()), std::string::npos) << e.what();
  }
}

// A picture decoded ahead (while the window opens) loads as it would have: the same pixels and
// opacity; damage still shows on first use, a file that is no PNG still fails at once, and a
// decoding nobody takes is freed at exit.
TEST(Renderer, PicturesDecodedAheadLoadAsBefore) {
  TempDir dir;
  const fs::path good = dir.path / "ahead.png", cut = dir.path / "cut.png", notPng = dir.path / "no.png",
                 unused = dir.path / "unused.png";
  {
    Display display(W, H);
    std::unique_ptr<Texture> solid = Texture::Solid(6, 5, 0x44556680);
    display.NewImage(*solid)->SetReferenceTopLeft();
    std::unique_ptr<Renderer> r = Renderer::CreateSoftware(6, 5, 6, 5);
    display.Draw(*r, 0);
    std::string error;
    ASSERT_TRUE(r->SavePng(good.string(), error)) << error;
  }
  fs::copy_file(good, unused);
  std::ofstream(cut, std::ios::binary) << ReadBytes(good).substr(0, 40);
  std::ofstream(notPng, std::ios::binary) << "not a picture";
  for (const fs::path& p : {good, cut, notPng, unused}) Texture::DecodeAhead(p.string());
  Texture::DecodeAhead(good.string());  // a second time: still one decoding

  std::string error;
  std::unique_ptr<Texture> ahead = Texture::LoadInBackground(good.string(), error);
  ASSERT_TRUE(ahead) << error;
  std::unique_ptr<Texture> plain = Texture::Load(good.string(), error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(ahead->Width(), 6);
  EXPECT_EQ(ahead->Height(), 5);
  EXPECT_EQ(ahead->Opaque(), plain->Opaque());
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(ahead->Alpha(x, y), plain->Alpha(x, y)) << x << "," << y;

  EXPECT_FALSE(Texture::LoadInBackground(notPng.string(), error));
  // Helpers decode a few pictures at a time, in the order they were asked for; waiting for the
  // last one first (or for any) still gets every one, a damaged one among them included.
  {
    std::vector<std::unique_ptr<Texture>> many;
    for (int i = 0; i < 40; ++i) {
      many.push_back(Texture::LoadInBackground(i == 17 ? cut.string() : good.string(), error));
      ASSERT_TRUE(many.back()) << error;
    }
    for (int i = 39; i >= 0; --i) {
      if (i == 17) {
        EXPECT_THROW(many[static_cast<size_t>(i)]->Opaque(), DataError);
      } else {
        EXPECT_EQ(many[static_cast<size_t>(i)]->Opaque(), plain->Opaque()) << i;
        EXPECT_EQ(many[static_cast<size_t>(i)]->Alpha(2, 3), plain->Alpha(2, 3)) << i;
      }
    }
  }
  std::unique_ptr<Texture> damaged = Texture::LoadInBackground(cut.string(), error);
  ASSERT_TRUE(damaged);
  EXPECT_THROW(damaged->Opaque(), DataError);
}

// A scaled opaque picture over the screen (the road) is drawn from a copy at its size on the
// screen once it has stayed in one place for a frame, and from the picture itself while it moves
// (shaken): every frame must give the very pixels the plain way gives.
TEST(Renderer, AStillScaledBackgroundIsDrawnFromItsCopyWithTheSamePixels) {
  TempDir dir;
  // A small picture of several colours, so that a scaling that goes wrong shows.
  const fs::path road = dir.path / "road.png";
  {
    Display display(40, 30);
    std::vector<std::unique_ptr<Texture>> parts;
    const unsigned colours[] = {0x336633ff, 0x777777ff, 0xeeee22ff, 0x994422ff};
    for (int i = 0; i < 4; ++i) {
      parts.push_back(Texture::Solid(40 - 9 * i, 30 - 7 * i, colours[i]));
      Image* img = display.NewImage(*parts.back());
      img->SetReferenceTopLeft();
      img->x = 3 * i;
      img->y = 2 * i;
    }
    std::unique_ptr<Renderer> r = Renderer::CreateSoftware(40, 30, 40, 30);
    display.Draw(*r, 0);
    std::string error;
    ASSERT_TRUE(r->SavePng(road.string(), error)) << error;
  }
  std::string error;

  // Frame by frame: where the picture lies (x, y), whether it is drawn from the copy, and whether
  // the copy is lost (with the renderer's targets) before the frame.
  struct Step {
    double x, y;
    bool fromCopy, lost = false;
  };
  const Step steps[] = {{0, 0, false},      {0, 0, true},  {0, 0, true},  {0.5, -1.25, false}, {-1, 0.5, false},
                        {0, 0, true},       {-2, 0, false}, {-2, 0, true}, {-2, 0, false, true}, {-2, 0, true}};
  auto drawAll = [&](bool thrifty, std::vector<std::string>& shots, std::vector<int>& copies) {
    // Each renderer its own picture: a texture belongs to the renderer that made it.
    std::unique_ptr<Texture> picture = Texture::Load(road.string(), error);
    ASSERT_TRUE(picture) << error;
    ASSERT_TRUE(picture->Opaque());
    Display display(W, H);
    Image* bg = display.NewImage(*picture);
    bg->SetReferenceTopLeft();
    bg->xScale = 1.1 * W / 40;
    bg->yScale = static_cast<double>(H) / 30;
    std::unique_ptr<Texture> car = Texture::Solid(10, 6, 0xff0000ff);
    Image* top = display.NewImage(*car);
    top->x = 60;
    top->y = 40;
    std::unique_ptr<Renderer> r = Renderer::CreateSoftware(W, H, W, H);
    r->SetThrifty(thrifty);
    int n = 0;
    for (const Step& s : steps) {
      bg->x = s.x;
      bg->y = s.y;
      if (s.lost) r->ForgetCopies();
      display.Draw(*r, 0x3a3f4a);
      copies.push_back(r->LastFrame().prescaled);
      const fs::path png = dir.path / ("shot" + std::to_string(n++) + ".png");
      EXPECT_TRUE(r->SavePng(png.string(), error)) << error;
      shots.push_back(ReadBytes(png));
    }
  };
  std::vector<std::string> thrifty, plain;
  std::vector<int> copies, plainCopies;
  drawAll(true, thrifty, copies);
  drawAll(false, plain, plainCopies);
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_TRUE(thrifty[i] == plain[i]) << "the screenshots differ";
    EXPECT_EQ(copies[i], steps[i].fromCopy ? 1 : 0);
    EXPECT_EQ(plainCopies[i], 0);
  }
}
