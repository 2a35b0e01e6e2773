#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string Reason() { return std::strerror(errno); }
}  // namespace

std::string FileAccess::SizeText(size_t bytes) {
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

bool FileAccess::ReadRegular(const std::string& path, size_t maxBytes, std::string& text, std::string& why) {
  // The kind is looked at before the file is opened: opening a pipe waits for a writer, and
  // opening a device can have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = errno == ENOENT ? "no such file" : Reason();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  // Non-blocking, so that a pipe put in the file's place meanwhile cannot hold the open up either;
  // the kind is checked again on what was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = Reason();
    return false;
  }
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    why = Reason();
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ok = false;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    why = "larger than " + SizeText(maxBytes);
    ok = false;
  }
  std::string out;
  if (ok) {
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = Reason();
        ok = false;
        break;
      }
      if (n == 0) break;
      if (out.size() + static_cast<size_t>(n) > maxBytes) {  // grew while being read
        why = "larger than " + SizeText(maxBytes);
        ok = false;
        break;
      }
      out.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (ok) text = std::move(out);
  return ok;
}

bool FileAccess::WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool FileAccess::WriteWhole(const std::string& path, const std::string& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = Reason();
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (!ok) why = Reason();
  // A full disk may only show at the flush. A pipe or terminal (--dump-state /dev/stdout) cannot
  // be flushed, and needs not be.
  if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
    why = Reason();
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    why = Reason();
    ok = false;
  }
  return ok;
}
