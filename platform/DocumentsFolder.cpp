#include "platform/DocumentsFolder.h"

#include "platform/FileAccess.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {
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

std::string Reason() { return std::strerror(errno); }
}  // namespace

DocumentsFolder DocumentsFolder::Open(const std::string& overridePath) {
  std::string path = overridePath;
  if (path.empty()) {
    char* p = SDL_GetPrefPath("zibb", "Zibb on the Bridge");
    // No per-user folder: saving into whatever folder the program was started from would make a
    // game that the next start, from elsewhere, does not find. There is no folder instead.
    if (!p) return None(std::string("no folder for saves (") + SDL_GetError() + "; --save-dir DIR names one)");
    path = p;
    SDL_free(p);
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DocumentsFolder(path);
}

DocumentsFolder DocumentsFolder::None(std::string why) {
  DocumentsFolder d{std::string()};
  d.missing_ = std::move(why);
  return d;
}

DocumentsFolder::LockResult DocumentsFolder::Lock(std::string& why) {
#ifdef __EMSCRIPTEN__
  (void)why;
  return LockResult::Held;
#else
  if (Missing()) {
    why = missing_;
    return LockResult::Unavailable;
  }
  if (lock_) return LockResult::Held;
  // Never through a link, never waiting on a pipe put in its place.
  const std::string p = PathOf(LockFileName);
  const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    why = Reason();
    return LockResult::Unavailable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return LockResult::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool inUse = errno == EWOULDBLOCK;
    why = Reason();
    ::close(fd);
    return inUse ? LockResult::InUse : LockResult::Unavailable;
  }
  lock_ = std::shared_ptr<const int>(new int(fd), [](const int* f) {
    ::close(*f);
    delete f;
  });
  return LockResult::Held;
#endif
}

std::string DocumentsFolder::PathOf(const std::string& name) const {
  if (Missing() || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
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

bool DocumentsFolder::Read(const std::string& name, std::string& text, std::string& why) const {
  const std::string p = PathOf(name);
  if (p.empty()) {
    why = Missing() ? missing_ : "not a plain file name";
    return false;
  }
  return FileAccess::ReadRegular(p, MaxFileBytes, text, why);
}

bool DocumentsFolder::Read(const std::string& name, std::string& text) const {
  std::string why;
  return Read(name, text, why);
}

bool DocumentsFolder::Write(const std::string& name, const std::string& text, std::string& why) const {
  const std::string p = PathOf(name);
  if (p.empty()) {
    why = Missing() ? missing_ : "not a plain file name";
    return false;
  }
  // A temporary file of this write's own, made afresh (never an existing file or a link), in the
  // same folder so that the rename stays within one file system.
  std::string tmp = p + ".tmp.XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    why = Reason();
    return false;
  }
  // The text must be on the disk before the rename makes it the file: otherwise a power cut
  // could leave the new name pointing at an empty or partial file.
  bool ok = ::fchmod(fd, 0644) == 0 && FileAccess::WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) why = Reason();
  if (::close(fd) != 0 && ok) {
    why = Reason();
    ok = false;
  }
  if (ok && std::rename(tmp.c_str(), p.c_str()) != 0) {
    why = Reason();
    ok = false;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(path_);
  return true;
}

bool DocumentsFolder::Write(const std::string& name, const std::string& text) const {
  std::string why;
  return Write(name, text, why);
}

int DocumentsFolder::RemoveStaleTemporaries(const std::string& name, int64_t minAgeSeconds) const {
  if (PathOf(name).empty()) return 0;
  const std::string prefix = name + ".tmp";
  const time_t now = ::time(nullptr);
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const bool ours = entry == prefix || (entry.size() == prefix.size() + 7 && entry.compare(0, prefix.size() + 1, prefix + ".") == 0);
    if (!ours) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) continue;
    if (now - st.st_mtime <= minAgeSeconds) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

DocumentsFolder::AsideResult DocumentsFolder::RenameAside(const std::string& from, const std::string& to) const {
  const std::string a = PathOf(from), b = PathOf(to);
  if (a.empty() || b.empty()) return AsideResult::Failed;
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) {
    SyncFolder(path_);
    return AsideResult::Done;
  }
  if (errno == EEXIST) return AsideResult::Taken;
  if (errno != EINVAL && errno != ENOSYS) return AsideResult::Failed;
#endif
  // A file system (or C library) that cannot refuse to replace: look first.
  struct stat st {};
  if (::lstat(b.c_str(), &st) == 0) return AsideResult::Taken;
  if (std::rename(a.c_str(), b.c_str()) != 0) return AsideResult::Failed;
  SyncFolder(path_);
  return AsideResult::Done;
}
