#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/DeviceInfo.h"
#include "platform/Display.h"
#include "platform/DocumentsFolder.h"
#include "platform/Mixer.h"
#include "platform/PhysicsWorld.h"
#include "platform/TouchDelivery.h"
#include "platform/WallClock.h"

class Renderer;

/// Everything the game runs on: the display tree and the touches' way into it, the physics world,
/// the mixer, the clocks, the documents folder, what the device says about itself, and where the
/// data files are.
struct Platform {
  Platform(const DeviceInfo& device, DocumentsFolder docs, std::unique_ptr<Mixer> mixer, std::string dataDir);
  ~Platform();

  DeviceInfo device;
  // The physics world outlives the display so that removing objects can still destroy bodies.
  PhysicsWorld physics;
  Display display;
  /// The one touch rule: screen pixels in, who holds a finger, delivery to the display.
  TouchDelivery touches;
  DocumentsFolder docs;
  std::unique_ptr<Mixer> mixer;
  WallClock clock;
  std::string dataDir;
  /// Draws the display; present in the window and for headless screenshots.
  std::unique_ptr<Renderer> renderer;
  bool debugPhysics = false;

  /// One frame. This is the program's one numbered frame order; every other mention points here.
  ///   1. The sprites' animations move on to this frame's time.
  ///   2. `input`: the touches that arrived since the last frame, or the replay's for this frame
  ///      (App::RunFrame): each to the topmost visible listener under it, downwards while none
  ///      consumes it, then to the game's global listener; a finger that an object holds goes to
  ///      that object alone (TouchDelivery).
  ///   3. `frame`: the game's frame, itself ten steps (frame/Frame.h).
  ///   4. One physics step of FrameSeconds.
  ///   5. `collision`: the contacts that began in that step, in the order they occurred.
  ///   6. The clocks and the mixer.
  ///   7. The release of removed display objects.
  ///   8. The back-end draws the display (the window; headless only for a screenshot).
  /// Because the animations move first, a sequence started anywhere in a frame is drawn and
  /// reported at its first frame in that frame and moves on from the next one. The main loop and
  /// the tests both run frames this way.
  void RunFrame(const std::function<void()>& frame, const std::function<void(const CollisionEvent&)>& collision,
                const std::function<void()>& input = nullptr);

  /// A headless platform for tests: the device's screen, no window, a silent mixer unless given.
  static std::unique_ptr<Platform> Headless(const DeviceInfo& device, const std::string& saveDir,
                                            const std::string& dataDir, std::unique_ptr<Mixer> mixer = nullptr);
};
