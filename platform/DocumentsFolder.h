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
  /// Whether something of that name is in the folder (readable or not).
  bool Exists(const std::string& name) const;
  /// Reads a whole file; false when it is missing or unreadable.
  bool Read(const std::string& name, std::string& text) const;
  /// Writes a whole file as one step: the text goes to "<name>.tmp", which is flushed to the disk
  /// and then renamed over the old file, so a crash or power cut at any moment leaves either the
  /// old file or the new one. On failure the old file is untouched, no temporary file is left
  /// behind, and the result is false.
  bool Write(const std::string& name, const std::string& text) const;
  /// Renames a file of the folder to another name of the folder, replacing what bore that name.
  /// False when either name is not a plain file name or the rename fails.
  bool Rename(const std::string& from, const std::string& to) const;

 private:
  std::string path_;
};
