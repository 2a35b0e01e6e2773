#pragma once
#include <string>

/// The device profile a browser page plays as, from the page's size in device pixels: the one
/// whose screen's shape is nearest the page's (a phone held either way counts in landscape), and
/// of two such profiles the sharper one once the page is large enough to show it.
struct PageDevice {
  static std::string For(int pixelW, int pixelH);
};
