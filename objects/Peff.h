#pragma once
#include <vector>

#include "frame/Actor.h"
#include "objects/PeffParticle.h"

struct Game;
class Group;

/// A particle emitter: a handful of sprites that fly out, spin and shrink to nothing. It lives as
/// long as its longest-lived particle and has no reset handling: a burst finishes by itself.
class Peff : public Actor {
 public:
  explicit Peff(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< holds the particle sprites
  std::vector<PeffParticle> particles;  ///< in creation order
  double age = 0;
  Group* layer = nullptr;

  void Tick() override;
  void Kill() override;
};

/// An empty emitter: an empty group (not yet in a layer), no particles.
Peff* NewPeff(Game& g);

/// The fire puffs, the water drops and the coloured stars: frames of the numbered solids.
extern const std::vector<int> ExpFrames;
extern const std::vector<int> ExpWaterFrames;
extern const std::vector<int> PeffRainbowStarFrames;

/// A cloud of count spinning particles spawned in the rectangle of half-width hw and half-height hh
/// around (x, y), drifting at most a quarter of speed on each axis, living 0.5 to 1.25 times
/// lifeFactor seconds; drawn in the layer.
Peff* DefaultPeff(Game& g, double x, double y, double hw, double hh, double speed, const std::vector<int>& frames,
                  Group* layer, double lifeFactor, int count);

/// A burst of five particles flying out of (x, y) in directions 60 degrees apart, drawn in layerTop:
/// fire puffs without frames, or (with ExpWaterFrames) the water burst.
Peff* ExplosionPeff(Game& g, double x, double y, const std::vector<int>* frames = nullptr);
