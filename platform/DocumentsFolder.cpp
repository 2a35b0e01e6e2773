#include "platform/DocumentsFolder.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
/// Writes all of `text`, going on after short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

/// Flushes a folder's entries, so that a rename in it survives a power cut. Best effort: some
/// file systems cannot sync a folder, and the file itself is already safe on the disk.
void SyncFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#ifdef __EMSCRIPTEN__
  // In the browser the folder is a copy in memory of one kept in the page's IndexedDB: the page
  // writes the copy back now (one write-back at a time, another after it if more changed).
  EM_ASM({ if (Module.zibbSyncSave) Module.zibbSyncSave(); });
#endif
}
}  // namespace

DocumentsFolder DocumentsFolder::Open(const std::string& overridePath) {
  std::string path = overridePath;
  if (path.empty()) {
    if (char* p = SDL_GetPrefPath("zibb", "Zibb on the Bridge")) {
      path = p;
      SDL_free(p);
    } else {
      path = ".";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DocumentsFolder(path);
}

std::string DocumentsFolder::PathOf(const std::string& name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
    return {};
  }
  return (std::filesystem::path(path_) / name).string();
}

bool DocumentsFolder::Exists(const std::string& name) const {
  const std::string p = PathOf(name);
  std::error_code ec;
  return !p.empty() && std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

bool DocumentsFolder::Read(const std::string& name, std::string& text) const {
  const std::string p = PathOf(name);
  if (p.empty()) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  text = ss.str();
  return true;
}

bool DocumentsFolder::Write(const std::string& name, const std::string& text) const {
  const std::string p = PathOf(name);
  if (p.empty()) return false;
  const std::string tmp = p + ".tmp";
  // A leftover temporary file goes first, and the new one must be made afresh: a temporary name
  // left as a link elsewhere is replaced, never written through.
  ::unlink(tmp.c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The text must be on the disk before the rename makes it the file: otherwise a power cut
  // could leave the new name pointing at an empty or partial file.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(path_);
  return true;
}

bool DocumentsFolder::Rename(const std::string& from, const std::string& to) const {
  const std::string a = PathOf(from), b = PathOf(to);
  if (a.empty() || b.empty()) return false;
  if (std::rename(a.c_str(), b.c_str()) != 0) return false;
  SyncFolder(path_);
  return true;
}
