#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/DeviceInfo.h"
#include "platform/Display.h"
#include "platform/DocumentsFolder.h"
#include "platform/Mixer.h"
#include "platform/PhysicsWorld.h"
#include "platform/WallClock.h"

class Renderer;

/// Everything the game runs on: the display tree, the physics world, the mixer, the clocks, the
/// documents folder, what the device says about itself, and where the data files are.
struct Platform {
  Platform(const DeviceInfo& device, DocumentsFolder docs, std::unique_ptr<Mixer> mixer, std::string dataDir);
  ~Platform();

  DeviceInfo device;
  // The physics world outlives the display so that removing objects can still destroy bodies.
  PhysicsWorld physics;
  Display display;
  DocumentsFolder docs;
  std::unique_ptr<Mixer> mixer;
  WallClock clock;
  std::string dataDir;
  /// Draws the display; present in the window and for headless screenshots.
  std::unique_ptr<Renderer> renderer;
  bool debugPhysics = false;

  /// The order of one frame: the sprites' animations move on to this frame's time; then `input`,
  /// the touches that arrived since the last frame (each to the topmost visible listener under it,
  /// downwards while none consumes it, then to the game's global listener; a touch with focus goes
  /// to its holder first); the game's frame; one physics step of FrameSeconds; the collisions of
  /// that step in the order they occurred; the clocks and mixer; the release of removed objects.
  /// The window then draws. Because the animations move first, a sequence started anywhere in a
  /// frame is drawn and reported at its first frame in that frame and moves on from the next one.
  /// The main loop and the tests both run frames this way.
  void RunFrame(const std::function<void()>& frame, const std::function<void(const CollisionEvent&)>& collision,
                const std::function<void()>& input = nullptr);

  /// A headless platform for tests: the device's screen, no window, a silent mixer unless given.
  static std::unique_ptr<Platform> Headless(const DeviceInfo& device, const std::string& saveDir,
                                            const std::string& dataDir, std::unique_ptr<Mixer> mixer = nullptr);
};
