#include "platform/DocumentsFolder.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) {
      out.close();
      std::remove(tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, p, ec);
  if (ec) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}
