#pragma once
#include <string>

/// The writable folder where the game keeps its save file. Only plain file names are accepted, so
/// nothing the game writes can land outside the folder.
class DocumentsFolder {
 public:
  /// The per-user folder SDL names for this game, or `overridePath` when not empty; created if missing.
  static DocumentsFolder Open(const std::string& overridePath);
  explicit DocumentsFolder(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  /// The full path of a file in the folder; empty for a name that is not a plain file name.
  std::string PathOf(const std::string& name) const;
  /// Reads a whole file; false when it is missing or unreadable.
  bool Read(const std::string& name, std::string& text) const;
  /// Writes a whole file: to a temporary file first, then renamed over the old one, so a failed
  /// write never leaves a half-written file behind. False on failure.
  bool Write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};
