#pragma once
#include <cstddef>
#include <cstdint>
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
  /// The largest file Read accepts: all the game keeps here is a record of a few hundred bytes.
  static constexpr size_t MaxFileBytes = size_t{1} << 20;

  /// Reads a whole regular file of at most MaxFileBytes; false when it is missing, unreadable, a
  /// pipe, device or folder (never waited on), or larger, with a short reason in `why`.
  bool Read(const std::string& name, std::string& text, std::string& why) const;
  bool Read(const std::string& name, std::string& text) const;
  /// Writes a whole file as one step: the text goes to a temporary file of its own in the folder
  /// ("<name>.tmp." and six random characters, created afresh, so that games sharing the folder
  /// never write into or rename each other's), which is flushed to the disk and then renamed over
  /// the old file, and the folder is flushed: a crash or power cut at any moment leaves either the
  /// old file or the new one. On failure the old file is untouched, no temporary file is left
  /// behind, and the result is false with the system's reason in `why`.
  bool Write(const std::string& name, const std::string& text, std::string& why) const;
  bool Write(const std::string& name, const std::string& text) const;

  /// Removes what interrupted writes of `name` left behind: its temporary files (and the single
  /// "<name>.tmp" of earlier versions) last changed more than `minAgeSeconds` ago. A younger one
  /// may be another game's write in progress and stays. Gives how many were removed.
  int RemoveStaleTemporaries(const std::string& name, int64_t minAgeSeconds) const;

  /// What RenameAside did.
  enum class AsideResult { Done, Taken, Failed };
  /// Renames a file of the folder to another name of the folder that nothing bears yet: Taken,
  /// and nothing renamed, when something does; Failed when either name is not a plain file name
  /// or the rename fails.
  AsideResult RenameAside(const std::string& from, const std::string& to) const;

 private:
  std::string path_;
};
