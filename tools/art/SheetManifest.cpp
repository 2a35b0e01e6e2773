/*
 * Reads sheet.json into checked set entries, so that the renderer can rely on positive sizes and
 * frame counts. Load parses the text and hands each element of "sets" to ParseSet, which fills in
 * defaults in an order where later ones build on earlier ones. Errors are thrown as plain messages
 * deep inside and gain the set's name and then the file's path on the way out.
 */
#include "SheetManifest.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/JsonValue.h"

std::string SetEntry::SvgName(int frame) const {
  return frames == 1 ? name + ".svg" : name + "-" + std::to_string(frame) + ".svg";
}

namespace {

bool IsInteger(const JsonValue& v) {
  // Infinity equals its own floor, so it has to be ruled out separately; 3.0 passes and 2.5 does
  // not.
  return v.IsNumber() && std::isfinite(v.AsNumber()) && v.AsNumber() == std::floor(v.AsNumber());
}

double Number(const JsonValue& j, const char* key, double fallback) {
  if (!j.Has(key)) return fallback;
  if (!j[key].IsNumber()) throw std::runtime_error(std::string("\"") + key + "\" must be a number");
  return j[key].AsNumber();
}

std::string Text(const JsonValue& j, const char* key, const std::string& fallback) {
  if (!j.Has(key)) return fallback;
  if (!j[key].IsString()) throw std::runtime_error(std::string("\"") + key + "\" must be a string");
  return j[key].AsString();
}

// Both numbers are checked before either is stored, so a malformed pair leaves a and b as they
// were.
void Pair(const JsonValue& j, const char* key, double& a, double& b) {
  const JsonValue& v = j[key];
  if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber())
    throw std::runtime_error(std::string("\"") + key + "\" must be [number, number]");
  a = v[0].AsNumber();
  b = v[1].AsNumber();
}

SetEntry ParseSet(const JsonValue& j) {
  if (!j.IsObject()) throw std::runtime_error("every set must be an object");
  SetEntry s;
  s.name = Text(j, "name", "");
  if (s.name.empty()) throw std::runtime_error("a set has no \"name\"");
  // The name is known from here on, so the handler below can put it in front of any message.
  try {
    if (!IsInteger(j["frames"]) || j["frames"].AsNumber() < 1)
      throw std::runtime_error("\"frames\" must be a positive integer");
    s.frames = static_cast<int>(j["frames"].AsNumber());
    s.generated = Text(j, "generated", "");
    if (!s.generated.empty() && s.generated != "minilevel")
      throw std::runtime_error("unknown \"generated\" kind \"" + s.generated + "\"");
    if (j.Has("font")) {
      const JsonValue& f = j["font"];
      if (!f.IsObject()) throw std::runtime_error("\"font\" must be an object");
      FontStyle font;
      font.size = Number(f, "size", 0);
      if (font.size <= 0) throw std::runtime_error("\"font\" needs a positive \"size\"");
      font.fill = Text(f, "fill", font.fill);
      font.stroke = Text(f, "stroke", "");
      // An outline colour without a width gets 2 base units; without a colour the default is 0.
      font.strokeWidth = Number(f, "strokeWidth", font.stroke.empty() ? 0 : 2);
      if (font.strokeWidth < 0) throw std::runtime_error("\"strokeWidth\" must not be negative");
      s.font = font;
    }
    if (j.Has("canvas")) {
      Pair(j, "canvas", s.canvasW, s.canvasH);
      if (s.canvasW <= 0 || s.canvasH <= 0) throw std::runtime_error("\"canvas\" must be positive");
    } else if (s.generated == "minilevel") {
      s.canvasW = MiniLevelCanvasW;
      s.canvasH = MiniLevelCanvasH;
    } else {
      throw std::runtime_error("\"canvas\" is missing");
    }
    // The canvas must be settled by now, because the registration point defaults to its centre:
    // 75, 50 for a 150 x 100 canvas.
    s.refX = s.canvasW / 2;
    s.refY = s.canvasH / 2;
    if (j.Has("ref")) Pair(j, "ref", s.refX, s.refY);
    // Copied only after "ref" has been read. Without a "source" the values are then exactly equal,
    // which is what DrawnOnOwnCanvas compares to choose the plain rendering path.
    s.sourceW = s.canvasW;
    s.sourceH = s.canvasH;
    s.sourceRefX = s.refX;
    s.sourceRefY = s.refY;
    if (j.Has("source")) {
      const JsonValue& src = j["source"];
      if (!src.IsObject() || !src.Has("canvas") || !src.Has("ref"))
        throw std::runtime_error("\"source\" must be an object with a \"canvas\" and a \"ref\"");
      // Fonts and thumbnails are rendered without reading the source canvas, so a "source" there
      // would have no effect.
      if (s.font || !s.generated.empty()) throw std::runtime_error("only SVG frames have a \"source\"");
      Pair(src, "canvas", s.sourceW, s.sourceH);
      if (s.sourceW <= 0 || s.sourceH <= 0) throw std::runtime_error("the source \"canvas\" must be positive");
      Pair(src, "ref", s.sourceRefX, s.sourceRefY);
    }
    if (j.Has("empty")) {
      if (!j["empty"].IsArray()) throw std::runtime_error("\"empty\" must be a list of frame numbers");
      for (const JsonValue& e : j["empty"].Elements()) {
        if (!IsInteger(e) || e.AsNumber() < 1 || e.AsNumber() > s.frames)
          throw std::runtime_error("\"empty\" holds a frame number outside 1.." + std::to_string(s.frames));
        // The entries form a set, so a number listed twice counts once.
        s.empty.insert(static_cast<int>(e.AsNumber()));
      }
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("set " + s.name + ": " + e.what());
  }
  return s;
}

}  // namespace

SheetManifest SheetManifest::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::stringstream text;
  text << in.rdbuf();
  SheetManifest m;
  try {
    JsonValue doc;
    std::string why;
    if (!JsonValue::Parse(text.str(), doc, why)) throw std::runtime_error(why);
    if (!doc.IsObject() || !doc["sets"].IsArray() || doc["sets"].Size() == 0)
      throw std::runtime_error("expected an object with a non-empty \"sets\" list");
    std::set<std::string> seen;
    for (const JsonValue& j : doc["sets"].Elements()) {
      SetEntry s = ParseSet(j);
      // The name is the key under "shapes" and the stem of the frame names in the description, so
      // two sets with one name would collide there.
      if (!seen.insert(s.name).second) throw std::runtime_error("set " + s.name + " is listed twice");
      m.sets.push_back(std::move(s));
    }
  } catch (const std::exception& e) {
    // The messages add up, for example: path, then "set Hero", then the key at fault.
    throw std::runtime_error(path + ": " + e.what());
  }
  return m;
}
