#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

/// The writable folder where the game keeps its save file. Only plain file names are accepted, so
/// nothing the game writes can land outside the folder.
class DocumentsFolder {
 public:
  /// The per-user folder SDL names for this game, or `overridePath` when not empty; created if
  /// missing. When there is no per-user folder (neither XDG_DATA_HOME nor HOME is set) the folder
  /// is missing: nothing is read from it or written to it, never the current folder instead.
  static DocumentsFolder Open(const std::string& overridePath);
  explicit DocumentsFolder(std::string path) : path_(std::move(path)) {}
  /// A folder that is not there, for the reason given.
  static DocumentsFolder None(std::string why);

  const std::string& Path() const { return path_; }
  /// Whether there is no folder at all; `MissingReason` says why.
  bool Missing() const { return path_.empty(); }
  const std::string& MissingReason() const { return missing_; }

  /// What Lock found.
  enum class LockResult { Held, InUse, Unavailable };
  /// Takes the folder for this program until it ends: an exclusive lock (flock) on the file
  /// LockFileName in the folder, held while this folder or a copy of it lives. InUse when another
  /// program holds it; Unavailable (with the reason in `why`) when no lock can be had at all (a
  /// missing or read-only folder, a file system without locks): saving is then left to fail or
  /// succeed on its own. In the browser, where the page keeps one tab at a time, always Held.
  LockResult Lock(std::string& why);
  static constexpr const char* LockFileName = "zibb.lock";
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
  std::string missing_;
  std::shared_ptr<const int> lock_;  ///< the open lock file, closed with the last copy
};
