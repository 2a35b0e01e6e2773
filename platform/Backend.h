#pragma once
#include <memory>
#include <string>

#include "platform/DeviceInfo.h"
#include "platform/Mixer.h"
#include "platform/Renderer.h"
#include "platform/RunOptions.h"
#include "platform/TouchEvent.h"

class RenderingMixer;

/// What the program runs on: a desktop window, no window at all (headless), or a browser page.
/// A back-end makes the screen and the sound, turns the player's input into touches, drives the
/// main loop and says when the program goes into the background and comes back. What the loop
/// drives (the frames, their touches, the drawing) is the app's, common to every back-end.
class Backend {
 public:
  /// What a back-end drives: the app.
  class Host {
   public:
    virtual ~Host() = default;
    /// Whether frames are still wanted: false once the app stopped or ran its frame limit.
    virtual bool WantsFrames() const = 0;
    /// Runs one frame of the game with the touches that arrived since the last one.
    virtual void RunFrame() = 0;
    /// Whether the next frame would take input: a touch that has arrived, one of the touch
    /// script's for that frame, or the program's own player (which may touch in any frame). A
    /// back-end that must hold the game until its data are all there holds it from such a frame
    /// on, so that nothing of the game depends on when they arrive.
    virtual bool InputDue() const { return true; }
    /// Draws the display tree as it stands and presents it; runs no frame.
    virtual void Draw() = 0;
    /// A finger of the player's went down, moved or lifted at a point of the device screen, in
    /// its pixels; the host delivers it with the next frame. Fingers before the first frame or
    /// while paused are not the game's.
    virtual void FingerOnScreen(TouchPhase phase, double screenX, double screenY, int finger) = 0;
    /// The program went into the background (true: no frames and no sound until it comes back)
    /// or came back (false). Called only on a change, and only once the first frame is shown
    /// (before it there is no picture to keep showing). The host then draws the display once,
    /// with the game's notice, without running a frame; while paused, a back-end calls Draw
    /// again whenever its picture must be shown again (exposed, resized).
    virtual void Paused(bool paused) = 0;
  };

  /// What a started back-end gives the platform: the sound the game plays on and the renderer
  /// that draws the device screen. Both go before the back-end does.
  struct Devices {
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Renderer> renderer;
    /// The mixer again when it renders the mix into a file (--mix-out), else null.
    RenderingMixer* ear = nullptr;
  };

  virtual ~Backend() = default;
  /// Starts what the back-end needs for the options and the device (SDL, a window) and makes its
  /// devices. On failure gives false with a one-line message and the exit code to use.
  virtual bool Start(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
                     std::string& error, int& exitCode) = 0;
  /// The main loop: polls the input into touches, runs the frames that are due, presents them,
  /// pauses and resumes, until the host wants no more frames or the player closes the program.
  virtual void Run(Host& host) = 0;
};
