/*
 * Chooses the folder by probing the disk in a fixed order; an override is returned unprobed.
 */
#include "platform/DataFolder.h"

#include <filesystem>

std::string DataFolder::Find(const std::string& overridePath, const std::string& programDir) {
  if (!overridePath.empty()) return overridePath;
  namespace fs = std::filesystem;
  const fs::path program = programDir.empty() ? fs::path(".") : fs::path(programDir);
  const fs::path beside = program / "data";
  // Folds the ".." textually: /opt/bin gives /opt/share/zibb/data.
  const fs::path installed = (program / ".." / "share" / "zibb" / "data").lexically_normal();
  // With an error code, a failed probe counts as absent instead of throwing.
  std::error_code ec;
  if (fs::is_directory(beside, ec)) return beside.string();
  if (fs::is_directory(installed, ec)) return installed.string();
  return beside.string();
}
