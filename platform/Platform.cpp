#include "platform/Platform.h"

#include "platform/Renderer.h"

Platform::Platform(const DeviceInfo& d, DocumentsFolder dc, std::unique_ptr<Mixer> m, std::string data)
    : device(d), display(d.contentW, d.contentH), docs(std::move(dc)), mixer(std::move(m)), dataDir(std::move(data)) {
  if (!mixer) mixer = NewSilentMixer();
}

Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::Headless(const DeviceInfo& device, const std::string& saveDir,
                                             const std::string& dataDir, std::unique_ptr<Mixer> mixer) {
  return std::make_unique<Platform>(device, DocumentsFolder::Open(saveDir), std::move(mixer), dataDir);
}
