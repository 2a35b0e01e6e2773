#pragma once
// The program run as a separate process, the way a player or CI runs it, with its saves in a
// test's own folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/JsonValue.h"
#include "tests/support/TestGame.h"

struct Outcome {
  int code = -1;
  std::string err;
};

/// Runs zibb with `args` (no display) and its saves in dir/saves (`saves` empty: no --save-dir);
/// the exit code and what it printed to stderr. `shell`, when given, is shell text run first in
/// the same shell (a `cd`, a `ulimit`), and `env` more of env's arguments.
inline Outcome Zibb(const std::string& args, const TempDir& dir, const std::string& saves = "saves",
                    const std::string& shell = "", const std::string& env = "") {
  const std::string errFile = (dir.path / "stderr.txt").string();
  const std::string saveDir = saves.empty() ? "" : " --save-dir " + (dir.path / saves).string();
  const std::string cmd = shell + std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + env + " " +
                          ZIBB_BINARY + saveDir + " " + args + " > /dev/null 2> " + errFile;
  Outcome r;
  const int status = std::system(cmd.c_str());
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  std::stringstream ss;
  ss << in.rdbuf();
  r.err = ss.str();
  return r;
}

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// A state dump written by --dump-state.
inline JsonValue Dump(const std::filesystem::path& p) {
  JsonValue v;
  std::string err;
  EXPECT_TRUE(JsonValue::Parse(Slurp(p), v, err)) << p;
  return v;
}

inline int Lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}
