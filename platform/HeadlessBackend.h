#pragma once
#include "platform/Backend.h"
#include "platform/HeadlessDevices.h"

/// No window and no sound: the tests' and the tools' back-end, on the headless devices (a
/// software renderer for screenshots, a mixer that plays nothing or renders the mix for
/// --mix-out). Frames run back to back. It never pauses and has no input of its own: touches come
/// from a script or the program's own player.
class HeadlessBackend : public Backend {
 public:
  bool Start(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
             std::string& error, int& exitCode) override;
  void Run(Host& host) override;

 private:
  HeadlessDevices devices_;
};
