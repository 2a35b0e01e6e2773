// Steady traffic in area 5 (six lanes): the cost of a frame against the bare physics engine, the
// headless throughput, and drawing one frame through the display tree against bare SDL.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "assets/AssetsState.h"
#include "assets/SpriteFactory.h"
#include "frame/MathUtil.h"
#include "platform/Body.h"
#include "platform/ExitCode.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "tests/support/TestGame.h"
#include "traffic/AreaLoader.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"

namespace {
constexpr int RoundFrames = 240;  // frames between two resets of the field, as rounds do
constexpr int WarmUpFrames = 150;

/// Area 5 on a 1136 × 640 phone with the sprite data, its lanes running.
struct BusyRoad {
  TestGame t{TestDevice("iPhone", 1136, 640), 7, nullptr, GameAssembly{.art = true}};
  Game& g = t.g();
  int frame = 0;
  BusyRoad() {
    StartRoad(g, 5);
  }
  /// Frightens every third car once it is on the screen, so that some swerve into the others.
  void Frighten() {
    for (size_t i = 0; i < Traffic(g).cars.size(); ++i) {
      Car* c = Traffic(g).cars[i];
      if (c->craze == 0 && i % 3 == 0 && c->group->x > 200 && c->group->x < g.profile.W - 200) c->Craze(1.5);
    }
  }
  /// One frame the way the main loop runs it.
  void Step() {
    g.platform.RunFrame([this] { Frame(g); }, [this](const CollisionEvent& c) { OnCollision(g, c); });
    ++frame;
  }
  void WarmUp() {
    for (int i = 0; i < WarmUpFrames; ++i) {
      Frighten();
      Step();
    }
  }
};

/// A bare Box2D world holding the same bodies as the game's cars at one moment, at the same scale.
struct BareWorld {
  b2World world{b2Vec2(0, 0)};
  explicit BareWorld(const Game& g) {
    const double scale = g.physics.Scale();
    for (const Car* c : Traffic(g).cars) {
      const Body* src = c->body();
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(float(c->group->x / scale), float(c->group->y / scale));
      bd.angle = float(ToRadians(c->group->rotation));
      double vx, vy;
      src->GetLinearVelocity(vx, vy);
      bd.linearVelocity.Set(float(vx / scale), float(vy / scale));
      bd.angularVelocity = float(ToRadians(src->AngularVelocity()));
      bd.linearDamping = float(src->LinearDamping());
      bd.angularDamping = float(src->AngularDamping());
      b2Body* b = world.CreateBody(&bd);
      b2PolygonShape box;
      box.SetAsBox(float(c->ex / scale), float(c->ey / scale));
      b2FixtureDef fd;
      fd.shape = &box;
      fd.density = 10;
      fd.friction = 0.1f;
      fd.restitution = 0.75f;
      b->CreateFixture(&fd);
    }
  }
};
}  // namespace

// One frame of steady area-5 traffic: the game's frame (every actor's tick) and the physics step.
// physics_ms is the part spent in the physics step; game_over_physics the rest relative to it.
static void BM_Area5TrafficFrame(benchmark::State& state) {
  BusyRoad tr;
  tr.WarmUp();
  double physicsSeconds = 0, totalSeconds = 0, cars = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (tr.frame % RoundFrames == 0) {
      state.PauseTiming();
      FlushLevel(tr.g);
      tr.WarmUp();
      state.ResumeTiming();
    }
    tr.Frighten();
    const auto t0 = std::chrono::steady_clock::now();
    tr.g.display.Advance(dt);
    Frame(tr.g);
    const auto t1 = std::chrono::steady_clock::now();
    tr.g.physics.Step(dt);
    const auto t2 = std::chrono::steady_clock::now();
    const auto hits = tr.g.physics.Collisions();
    for (const auto& c : hits) OnCollision(tr.g, c);
    tr.g.display.Collect();
    const auto t3 = std::chrono::steady_clock::now();
    ++tr.frame;
    physicsSeconds += std::chrono::duration<double>(t2 - t1).count();
    totalSeconds += std::chrono::duration<double>((t1 - t0) + (t3 - t1)).count();
    cars += static_cast<double>(Traffic(tr.g).cars.size());
    ++frames;
  }
  if (frames > 0) {
    state.counters["cars"] = cars / frames;
    state.counters["frame_ms"] = totalSeconds / frames * 1000;
    state.counters["physics_ms"] = physicsSeconds / frames * 1000;
    state.counters["game_over_physics"] = physicsSeconds > 0 ? (totalSeconds - physicsSeconds) / physicsSeconds : 0;
  }
}
BENCHMARK(BM_Area5TrafficFrame)->Unit(benchmark::kMicrosecond);

// The same cars stepped by a bare Box2D world with the game's iteration counts. Every second the
// game runs on (untimed) and the bare world is made again from the game's cars, so that it sees the
// traffic the game's frames see; in between it steps on its own.
static void BM_Area5TrafficBareBox2D(benchmark::State& state) {
  constexpr int SnapshotFrames = 30;
  BusyRoad tr;
  tr.WarmUp();
  std::unique_ptr<BareWorld> bare;
  double bodies = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    if (steps % SnapshotFrames == 0) {
      state.PauseTiming();
      for (int i = 0; i < SnapshotFrames; ++i) {
        if (tr.frame % RoundFrames == 0) {
          FlushLevel(tr.g);
          tr.WarmUp();
        }
        tr.Frighten();
        tr.Step();
      }
      bare = std::make_unique<BareWorld>(tr.g);
      state.ResumeTiming();
    }
    bare->world.Step(float(dt), 20, 20);
    benchmark::ClobberMemory();
    bodies += bare->world.GetBodyCount();
    ++steps;
  }
  if (steps > 0) state.counters["bodies"] = bodies / steps;
}
BENCHMARK(BM_Area5TrafficBareBox2D)->Unit(benchmark::kMicrosecond);

// Headless frames of `zibb --headless --area 5`, run in-process: the spawn points send cars, the
// cars cross and leave; nothing is drawn.
static void BM_HeadlessArea5Throughput(benchmark::State& state) {
  BusyRoad tr;
  for (int i = 0; i < WarmUpFrames; ++i) tr.Step();
  for (auto _ : state) tr.Step();
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cars"] = static_cast<double>(Traffic(tr.g).cars.size());
}
BENCHMARK(BM_HeadlessArea5Throughput)->Unit(benchmark::kMicrosecond);

namespace {
/// The screen quads of everything the display tree would draw, in drawing order, for the bare
/// drawing: page file and the four corners with their texture coordinates.
struct BareQuad {
  std::string page;
  SDL_Vertex v[4];
};

void CollectQuads(const DisplayObject& obj, const Affine& parent, double parentAlpha, const Renderer& r,
                  const Game& g, std::vector<BareQuad>& out) {
  if (!obj.isVisible || !obj.IsLive()) return;
  const double a = parentAlpha * obj.alpha;
  if (a <= 0) return;
  const Affine world = parent * obj.LocalTransform();
  const Texture* tex = nullptr;
  Rect src, dst;
  if (const auto* s = dynamic_cast<const Sprite*>(&obj)) {
    const SpriteSheet& sheet = *Assets(g).sprites.sf_solids;
    const SpriteFrame& f = sheet.FrameOf(s->Set(), s->Frame());
    tex = &sheet.Page(f.page);
    src = f.textureRect;
    dst = Rect{f.colorX, f.colorY, f.textureRect.w, f.textureRect.h};
  } else if (const auto* im = dynamic_cast<const Image*>(&obj)) {
    tex = &im->texture();
    src = Rect{0, 0, double(tex->Width()), double(tex->Height())};
    dst = src;
  }
  if (tex && !src.Empty()) {
    BareQuad q;
    q.page = tex->Path();
    const double cx[4] = {dst.x, dst.x + dst.w, dst.x + dst.w, dst.x};
    const double cy[4] = {dst.y, dst.y, dst.y + dst.h, dst.y + dst.h};
    const double u[4] = {src.x, src.x + src.w, src.x + src.w, src.x};
    const double v[4] = {src.y, src.y, src.y + src.h, src.y + src.h};
    const Uint8 alpha = static_cast<Uint8>(std::clamp(a, 0.0, 1.0) * 255.0 + 0.5);
    for (int i = 0; i < 4; ++i) {
      double wx, wy, sx, sy;
      world.Apply(cx[i], cy[i], wx, wy);
      r.ContentToScreen().Apply(wx, wy, sx, sy);
      q.v[i] = SDL_Vertex{{float(sx), float(sy)}, {255, 255, 255, alpha},
                          {float(u[i] / tex->Width()), float(v[i] / tex->Height())}};
    }
    out.push_back(q);
  }
  if (const auto* grp = dynamic_cast<const Group*>(&obj)) {
    for (int i = 1; i <= grp->NumChildren(); ++i) CollectQuads(*grp->Child(i), world, a, r, g, out);
  }
}

/// Traffic after warm-up with some cars smoking and burning, for the drawing benchmarks.
struct DrawnTraffic : BusyRoad {
  DrawnTraffic() {
    WarmUp();
    for (size_t i = 0; i < Traffic(g).cars.size(); ++i) {
      if (i % 4 == 1) Traffic(g).cars[i]->TakeDamage(200);
      if (i % 4 == 2) Traffic(g).cars[i]->Ignite(0);
    }
  }
};
}  // namespace

// One frame of the traffic drawn through our display tree by SDL's software renderer at 1136 × 640.
static void BM_DrawArea5TrafficDisplayTree(benchmark::State& state) {
  DrawnTraffic tr;
  auto r = Renderer::CreateSoftware(1136, 640, tr.g.profile.W, tr.g.profile.H);
  std::vector<BareQuad> quads;
  CollectQuads(tr.g.display.Stage(), Affine{}, 1.0, *r, tr.g, quads);
  for (auto _ : state) {
    tr.g.display.Draw(*r, 0x404040);
    benchmark::ClobberMemory();
  }
  state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_DrawArea5TrafficDisplayTree)->Unit(benchmark::kMicrosecond);

// The same quads, computed beforehand, drawn by bare SDL_RenderGeometry into a software renderer of
// the same size, one call per run of quads of the same texture.
static void BM_DrawArea5TrafficBareSDL(benchmark::State& state) {
  DrawnTraffic tr;
  auto r = Renderer::CreateSoftware(1136, 640, tr.g.profile.W, tr.g.profile.H);
  std::vector<BareQuad> quads;
  CollectQuads(tr.g.display.Stage(), Affine{}, 1.0, *r, tr.g, quads);

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sr = SDL_CreateSoftwareRenderer(target);
  SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_BLEND);
  std::map<std::string, SDL_Texture*> textures;
  for (const BareQuad& q : quads) {
    if (textures.count(q.page)) continue;
    SDL_Surface* s = IMG_Load(q.page.c_str());
    SDL_Texture* t = SDL_CreateTextureFromSurface(sr, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    textures[q.page] = t;
  }
  // Runs of the same texture, as vertex and index arrays ready to hand to SDL.
  struct Batch {
    SDL_Texture* tex;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Batch> batches;
  for (const BareQuad& q : quads) {
    SDL_Texture* t = textures[q.page];
    if (batches.empty() || batches.back().tex != t) batches.push_back(Batch{t, {}, {}});
    Batch& b = batches.back();
    const int base = static_cast<int>(b.vertices.size());
    for (const SDL_Vertex& v : q.v) b.vertices.push_back(v);
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sr, 0, 0, 0, 255);
    SDL_RenderClear(sr);
    SDL_SetRenderDrawColor(sr, 0x40, 0x40, 0x40, 255);
    SDL_Rect all{0, 0, 1136, 640};
    SDL_RenderFillRect(sr, &all);
    for (const Batch& b : batches) {
      SDL_RenderGeometry(sr, b.tex, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                         static_cast<int>(b.indices.size()));
    }
    benchmark::ClobberMemory();
  }
  state.counters["quads"] = static_cast<double>(quads.size());
  for (auto& [name, t] : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(sr);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_DrawArea5TrafficBareSDL)->Unit(benchmark::kMicrosecond);
