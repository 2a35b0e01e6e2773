/*
 * Turns a hex colour string into components 0..1; six digits give an opaque colour.
 */
#include "Palette.h"

#include <cctype>
#include <stdexcept>

Rgba Palette::Parse(const std::string& hex) {
  const bool ok = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#';
  for (size_t i = 1; ok && i < hex.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) throw std::runtime_error("bad colour \"" + hex + "\"");
  if (!ok) throw std::runtime_error("bad colour \"" + hex + "\" (expected #rrggbb or #rrggbbaa)");
  // The digits are checked above, so "80" converts without failing, to 128 / 255, about 0.502.
  auto byte = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
  return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0};
}
