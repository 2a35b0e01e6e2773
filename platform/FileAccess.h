#pragma once
#include <cstddef>
#include <string>

/// Whole-file reads and writes of files that come from outside the program (the save record, a
/// touch script, a sprite-sheet description, a screenshot or state dump it is asked to write).
/// Nothing here can hang on a pipe or a device, read without end, or report a failed write as done.
class FileAccess {
 public:
  /// Reads a whole regular file of at most `maxBytes` bytes (a link to one is followed). A pipe,
  /// device, socket or folder is refused without waiting on it, and so is a file that is larger
  /// than `maxBytes` (or grows past it while read). False with a short reason in `why` ("no such
  /// file", "not a regular file", "larger than 1 MiB", the system's reason) on any failure.
  static bool ReadRegular(const std::string& path, size_t maxBytes, std::string& text, std::string& why);
  /// Writes `bytes` as the whole content of `path`, created or emptied first. Every write, the
  /// flush to the disk (where the file is one that can be flushed) and the close are checked: true
  /// only when all the bytes have reached the file. False with the system's reason in `why`.
  static bool WriteWhole(const std::string& path, const std::string& bytes, std::string& why);
  /// Writes all of `bytes` to an open file, going on after short writes and interruptions.
  static bool WriteAll(int fd, const std::string& bytes);
  /// "N bytes", "N KiB" or "N MiB": a size as a reason names it.
  static std::string SizeText(size_t bytes);
};
