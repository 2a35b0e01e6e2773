#pragma once
#include "platform/Backend.h"

/// No window and no sound: the tests' and the tools' back-end. Frames run back to back; a
/// software renderer draws into memory for screenshots; the mixer plays nothing (it keeps its
/// channels busy for as long as the clips would play). It never pauses and has no input of its
/// own: touches come from a script or the program's own player.
class HeadlessBackend : public Backend {
 public:
  ~HeadlessBackend() override;
  bool Start(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
             std::string& error, int& exitCode) override;
  void Run(Host& host) override;

 private:
  bool started_ = false;
};
