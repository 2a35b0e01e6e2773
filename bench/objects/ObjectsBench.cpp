// The heaviest frame of the thrown objects: area 5 in full traffic with every one of the eighteen
// kinds landed in the same round (bodies, effects, the nails and the fire searching, the grenade's
// blast, particles and captions), against the plain area-5 traffic frame of the same run; and that
// frame drawn through the display tree against bare SDL drawing of the same sprites.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "assets/AssetsState.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "objects/ObjectsState.h"
#include "objects/Prop.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "tests/support/TestGame.h"
#include "traffic/AreaLoader.h"
#include "traffic/Car.h"

namespace {
constexpr int WarmUpFrames = 150;      // frames of traffic before the objects come down
constexpr int FallFrames = 25;         // frames from the drop to the landing
constexpr int AfterLandingFrames = 75;  // timed frames from the landing on: the grenade goes off at 2 to 2.2 s

/// Area 5 on a 1136 × 640 phone with the sprite data, its lanes running.
struct Area5 {
  TestGame t{TestDevice("iPhone", 1136, 640), 7, nullptr, GameAssembly{.art = true}};
  Game& g = t.g();
  Area5() {
    StartRoad(g, 5);
  }
  void Step() { t.RunFrames(1); }
  /// A new round: the field flushed, traffic built up again.
  void NewRound() {
    FlushLevel(g);
    for (int i = 0; i < WarmUpFrames; ++i) Step();
  }
  /// All eighteen kinds over the six lanes, dropped at once; returns after the landing frame.
  void LandEveryKind() {
    const double W = g.profile.W, H = g.profile.H;
    for (int id = 1; id <= NumItems; ++id) {
      Prop* p = NewProp(g, id);
      p->icon->x = W * (0.15 + 0.7 * ((id - 1) % 6) / 5.0);
      p->icon->y = H * (0.2 + 0.12 * ((id - 1) / 6));
      p->fading = p->ready = true;
      p->box->isVisible = false;
    }
    // As the drop button does: spawning goes on until 2 s after the landing, as in a played round.
    for (Prop* p : Objects(g).props) p->Drop();
    StartRoundTimers(g);
    for (int i = 0; i < FallFrames; ++i) Step();
  }
};

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

// Each iteration is one frame of each game: the area with the eighteen landed kinds, and a second
// area 5 with its traffic alone, so that both are measured in the same run. Rounds start again
// (untimed) once the objects' window has passed.
static void BM_HeaviestObjectsFrameAgainstArea5Traffic(benchmark::State& state) {
  Area5 objects, traffic;
  objects.NewRound();
  traffic.NewRound();
  objects.LandEveryKind();
  int frame = 0;
  double objectsMs = 0, trafficMs = 0, worstMs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (frame == AfterLandingFrames) {
      state.PauseTiming();
      objects.NewRound();
      traffic.NewRound();
      objects.LandEveryKind();
      frame = 0;
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    objects.Step();
    const auto t1 = std::chrono::steady_clock::now();
    traffic.Step();
    const auto t2 = std::chrono::steady_clock::now();
    objectsMs += Millis(t1 - t0);
    trafficMs += Millis(t2 - t1);
    worstMs = std::max(worstMs, Millis(t1 - t0));
    ++frame;
    ++frames;
  }
  if (frames > 0) {
    state.counters["objects_ms"] = objectsMs / frames;
    state.counters["traffic_ms"] = trafficMs / frames;
    state.counters["ratio"] = trafficMs > 0 ? objectsMs / trafficMs : 0;
    state.counters["worst_objects_ms"] = worstMs;
  }
}
BENCHMARK(BM_HeaviestObjectsFrameAgainstArea5Traffic)->Unit(benchmark::kMicrosecond);

namespace {
/// The heaviest field a few frames after the landing: effects, bodies, particles, captions live.
struct DrawnObjects : Area5 {
  DrawnObjects() {
    NewRound();
    LandEveryKind();
    for (int i = 0; i < 6; ++i) Step();
  }
};

/// One run of quads of the same page texture, ready for SDL_RenderGeometry.
struct Run {
  const Texture* page;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

/// The sheet that holds a sprite's set.
const SpriteSheet* SheetOf(const Game& g, const Sprite& s) {
  const SpriteSheets& sh = Assets(g).sprites;
  for (const SpriteSheet* sheet : {sh.sf_solids.get(), sh.sf_alphas.get(), sh.sf_text.get(), sh.sf_select.get(),
                                   sh.sf_props.get(), sh.sf_buttons.get(), sh.sf_narrative.get()}) {
    if (sheet && !sheet->Sets().empty() && &s.Set() >= &sheet->Sets().front() && &s.Set() <= &sheet->Sets().back())
      return sheet;
  }
  return nullptr;
}

/// Every sprite and image the display tree draws, as screen-space quads in drawing order.
void Gather(const Game& g, const DisplayObject& obj, const Affine& parent, double parentAlpha, const Affine& toScreen,
            std::vector<Run>& runs) {
  if (!obj.isVisible || !obj.IsLive() || parentAlpha * obj.alpha <= 0) return;
  const double alpha = parentAlpha * obj.alpha;
  const Affine world = parent * obj.LocalTransform();
  const Texture* page = nullptr;
  Rect src, at;
  if (const auto* s = dynamic_cast<const Sprite*>(&obj)) {
    if (const SpriteSheet* sheet = SheetOf(g, *s)) {
      const SpriteFrame& f = sheet->FrameOf(s->Set(), s->Frame());
      page = &sheet->Page(f.page);
      src = f.textureRect;
      at = Rect{f.colorX, f.colorY, src.w, src.h};
    }
  } else if (const auto* im = dynamic_cast<const Image*>(&obj)) {
    page = &im->texture();
    src = at = im->ContentBounds();
  }
  if (page && !src.Empty()) {
    if (runs.empty() || runs.back().page != page) runs.push_back(Run{page, {}, {}});
    Run& run = runs.back();
    const int base = static_cast<int>(run.vertices.size());
    const double corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : corner) {
      double wx, wy, sx, sy;
      world.Apply(at.x + at.w * c[0], at.y + at.h * c[1], wx, wy);
      toScreen.Apply(wx, wy, sx, sy);
      const Uint8 a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
      run.vertices.push_back(SDL_Vertex{{float(sx), float(sy)}, {255, 255, 255, a},
                                        {float((src.x + src.w * c[0]) / page->Width()),
                                         float((src.y + src.h * c[1]) / page->Height())}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) run.indices.push_back(base + i);
  }
  if (const auto* grp = dynamic_cast<const Group*>(&obj)) {
    for (int i = 1; i <= grp->NumChildren(); ++i) Gather(g, *grp->Child(i), world, alpha, toScreen, runs);
  }
}
}  // namespace

// The heaviest frame drawn through the display tree by SDL's software renderer at 1136 × 640.
static void BM_DrawHeaviestObjectsFrameDisplayTree(benchmark::State& state) {
  DrawnObjects d;
  auto r = Renderer::CreateSoftware(1136, 640, d.g.profile.W, d.g.profile.H);
  for (auto _ : state) {
    d.g.display.Draw(*r, 0x404040);
    benchmark::ClobberMemory();
  }
  // What the frame drew: its quads, and their pixels in screens' worth.
  const Renderer::FrameStats& s = r->LastFrame();
  state.counters["quads_drawn"] = s.drawn;
  state.counters["quad_screens"] = static_cast<double>(s.quadPixels) / (static_cast<double>(r->ScreenW()) * r->ScreenH());
}
BENCHMARK(BM_DrawHeaviestObjectsFrameDisplayTree)->Unit(benchmark::kMicrosecond);

// The same sprites, their quads computed beforehand, drawn by bare SDL_RenderGeometry into a
// software renderer of the same size, one call per run of the same page.
static void BM_DrawHeaviestObjectsFrameBareSDL(benchmark::State& state) {
  DrawnObjects d;
  auto r = Renderer::CreateSoftware(1136, 640, d.g.profile.W, d.g.profile.H);
  std::vector<Run> runs;
  Gather(d.g, d.g.display.Stage(), Affine{}, 1.0, r->ContentToScreen(), runs);

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sr = SDL_CreateSoftwareRenderer(target);
  SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_BLEND);
  std::map<const Texture*, SDL_Texture*> textures;
  size_t quads = 0;
  for (const Run& run : runs) {
    quads += run.vertices.size() / 4;
    if (textures.count(run.page)) continue;
    SDL_Surface* s = IMG_Load(run.page->Path().c_str());
    textures[run.page] = SDL_CreateTextureFromSurface(sr, s);
    SDL_SetTextureBlendMode(textures[run.page], SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  for (auto _ : state) {
    // What the renderer does at the start of a frame: clear the bands, fill the screen.
    SDL_SetRenderDrawColor(sr, 0, 0, 0, 255);
    SDL_RenderClear(sr);
    SDL_SetRenderDrawColor(sr, 0x40, 0x40, 0x40, 255);
    const SDL_Rect all{0, 0, 1136, 640};
    SDL_RenderFillRect(sr, &all);
    for (const Run& run : runs) {
      SDL_RenderGeometry(sr, textures[run.page], run.vertices.data(), static_cast<int>(run.vertices.size()),
                         run.indices.data(), static_cast<int>(run.indices.size()));
    }
    benchmark::ClobberMemory();
  }
  state.counters["quads"] = static_cast<double>(quads);
  for (auto& [page, t] : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(sr);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_DrawHeaviestObjectsFrameBareSDL)->Unit(benchmark::kMicrosecond);
