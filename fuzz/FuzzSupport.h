#pragma once
// What the fuzz targets share: a scratch folder of their own, removed at exit, and a check that
// stops the run (a finding) when the code under test breaks a promise it makes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh folder under the system's temporary folder, one per process, removed at a normal exit.
/// Everything a target writes goes in here.
inline const std::filesystem::path& ScratchFolder() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "zibb-fuzz-XXXXXX").string();
      if (!mkdtemp(pattern.data())) {
        std::perror("zibb fuzz: cannot make a scratch folder");
        std::abort();
      }
      path = pattern;
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static Folder folder;
  return folder.path;
}

/// Writes a whole file, replacing it.
inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

/// Stops the fuzzer with a message when a promise of the code under test is broken.
inline void Expect(bool ok, const char* promise) {
  if (!ok) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
  }
}

/// An error message the program prints as it stands: one line, not empty.
inline bool OneLine(const std::string& message) {
  return !message.empty() && message.find('\n') == std::string::npos && message.find('\r') == std::string::npos;
}
