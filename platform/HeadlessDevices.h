#pragma once
#include <string>

#include "platform/Backend.h"

/// What a run without a window plays and draws on, natively and in the browser: SDL without
/// video, a mixer that plays nothing (it keeps its channels busy for as long as the clips would
/// play) or, with --mix-out, one that renders the window's mix into memory for the file, and a
/// software renderer that draws the device screen into memory for screenshots. SDL ends with it.
class HeadlessDevices {
 public:
  ~HeadlessDevices();
  /// Starts SDL and makes the devices into `made`. On failure gives false with a one-line message
  /// and the exit code to use.
  bool Start(const RunOptions& options, const DeviceInfo& device, Backend::Devices& made, std::string& error,
             int& exitCode);

 private:
  bool started_ = false;
};
