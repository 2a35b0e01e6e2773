/*
 * Assembles the services the game runs on and drives them one frame at a time, calling the game
 * back between fixed steps.
 */
#include "platform/Platform.h"

#include <cmath>

#include "platform/FrameRate.h"
#include "platform/Renderer.h"

Platform::Platform(const DeviceInfo& d, DocumentsFolder dc, std::unique_ptr<Mixer> m, std::string data)
    : device(d),
      display(d.contentW, d.contentH),
      touches(display, device),
      docs(std::move(dc)),
      mixer(std::move(m)),
      dataDir(std::move(data)) {
  // RunFrame uses the mixer without a null check, so a missing one is replaced here.
  if (!mixer) mixer = NewSilentMixer();
  // The screen in content units: the content and the letterbox's bands about it.
  const double bx = std::fabs(d.originX), by = std::fabs(d.originY);
  // Content of 480 by 320 with an origin of (-44, 0) gives x -44 and width 568; the origin's sign
  // does not matter.
  display.SetVisibleArea(Rect{-bx, -by, d.contentW + 2 * bx, d.contentH + 2 * by});
}

// Defined here because deleting the renderer member needs the complete Renderer type, which the
// header only declares.
Platform::~Platform() = default;

void Platform::RunFrame(const std::function<void()>& frame,
                        const std::function<void(const CollisionEvent&)>& collision,
                        const std::function<void()>& input) {
  display.Advance(FrameSeconds);
  if (input) input();
  if (frame) frame();
  if (physics.Started()) physics.Step(FrameSeconds);
  if (collision) {
    // A copy: handlers may start or stop bodies, which must not disturb the list being walked.
    const std::vector<CollisionEvent> hits = physics.Collisions();
    for (const CollisionEvent& c : hits) collision(c);
  }
  clock.AdvanceFrame();
  // Runs after the callbacks, so a clip started this frame already counts it: with the silent
  // mixer, a three-frame clip has two left afterwards.
  mixer->Update();
  display.Collect();
}

std::unique_ptr<Platform> Platform::Headless(const DeviceInfo& device, const std::string& saveDir,
                                             const std::string& dataDir, std::unique_ptr<Mixer> mixer) {
  return std::make_unique<Platform>(device, DocumentsFolder::Open(saveDir), std::move(mixer), dataDir);
}
