/*
 * Hands start-up to the headless devices, then runs frames with no wait between them until the
 * host wants none.
 */
#include "platform/HeadlessBackend.h"

bool HeadlessBackend::Start(const RunOptions& o, const DeviceInfo& device, const std::string&, Devices& made,
                            std::string& error, int& exitCode) {
  return devices_.Start(o, device, made, error, exitCode);
}

void HeadlessBackend::Run(Host& host) {
  while (host.WantsFrames()) host.RunFrame();
}
