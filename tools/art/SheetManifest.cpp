/*
 * Turns a sheet description in JSON into a checked list of sets. Load parses the text and sends
 * each element of "sets" through ParseSet, which fills in defaults and rejects values that
 * contradict each other. Copies leave ParseSet unfinished; ResolveCopy completes them in a second
 * pass, once the whole list can be searched by name. Each level adds its context to an error on
 * the way out, so a message names the path, then the set, then the key.
 */
#include "SheetManifest.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/JsonValue.h"

// The number is not padded: frame 3 of a twelve-frame set Hero is Hero-3.svg. A one-frame set
// ignores the argument.
std::string SetEntry::SvgName(int frame) const {
  return frames == 1 ? name + ".svg" : name + "-" + std::to_string(frame) + ".svg";
}

namespace {

// The finiteness test is needed because infinity equals its own floor and would otherwise pass as
// an integer.
bool IsInteger(const JsonValue& v) {
  return v.IsNumber() && std::isfinite(v.AsNumber()) && v.AsNumber() == std::floor(v.AsNumber());
}

// The fallback covers only an absent key; a present value of the wrong type is an error, so a
// mistyped setting does not silently become the default.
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

// Both elements are checked before either output is written, so a and b are never left half
// updated.
void Pair(const JsonValue& j, const char* key, double& a, double& b) {
  const JsonValue& v = j[key];
  if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber())
    throw std::runtime_error(std::string("\"") + key + "\" must be [number, number]");
  a = v[0].AsNumber();
  b = v[1].AsNumber();
}

// The name is read before the try block because the catch below puts it in front of every later
// message.
SetEntry ParseSet(const JsonValue& j) {
  if (!j.IsObject()) throw std::runtime_error("every set must be an object");
  SetEntry s;
  s.name = Text(j, "name", "");
  if (s.name.empty()) throw std::runtime_error("a set has no \"name\"");
  try {
    s.detail = Number(j, "detail", 1);
    // Written as a negated range so that a NaN, which fails every comparison, is rejected too.
    if (!(s.detail >= 1 && s.detail <= 4)) throw std::runtime_error("\"detail\" must lie between 1 and 4");
    // A copy keeps only its name, detail and list of names here. Its frames, canvas and points
    // hold their defaults until ResolveCopy runs, since the sets it names may come later in the
    // list.
    if (j.Has("copyOf")) {
      if (!j["copyOf"].IsArray() || j["copyOf"].Size() == 0)
        throw std::runtime_error("\"copyOf\" must be a non-empty list of set or frame names");
      for (const JsonValue& e : j["copyOf"].Elements()) {
        if (!e.IsString() || e.AsString().empty()) throw std::runtime_error("\"copyOf\" must list names");
        s.copyOf.push_back(e.AsString());
      }
      for (const char* own : {"frames", "canvas", "ref", "source", "font", "generated", "empty"})
        if (j.Has(own)) throw std::runtime_error(std::string("a copy takes its \"") + own + "\" from what it copies");
      return s;
    }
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
      // Naming a stroke colour without a width gives an outline of 2 base units; with no colour
      // the width defaults to 0.
      font.strokeWidth = Number(f, "strokeWidth", font.stroke.empty() ? 0 : 2);
      if (font.strokeWidth < 0) throw std::runtime_error("\"strokeWidth\" must not be negative");
      s.font = font;
    }
    // Tested only after "font" and "generated" have been read. Copies have already returned, so
    // they may carry a detail of their own.
    if (s.detail != 1 && (s.font || !s.generated.empty())) throw std::runtime_error("only SVG frames have a \"detail\"");
    if (j.Has("canvas")) {
      Pair(j, "canvas", s.canvasW, s.canvasH);
      if (s.canvasW <= 0 || s.canvasH <= 0) throw std::runtime_error("\"canvas\" must be positive");
    } else if (s.generated == "minilevel") {
      s.canvasW = MiniLevelCanvasW;
      s.canvasH = MiniLevelCanvasH;
    } else {
      throw std::runtime_error("\"canvas\" is missing");
    }
    // The registration point defaults to the centre: a 150 x 100 canvas gives (75, 50).
    s.refX = s.canvasW / 2;
    s.refY = s.canvasH / 2;
    if (j.Has("ref")) Pair(j, "ref", s.refX, s.refY);
    // Must follow the reading of "ref": the source takes over the final point, which keeps
    // DrawnOnOwnCanvas true for a set without a "source".
    s.sourceW = s.canvasW;
    s.sourceH = s.canvasH;
    s.sourceRefX = s.refX;
    s.sourceRefY = s.refY;
    if (j.Has("source")) {
      const JsonValue& src = j["source"];
      if (!src.IsObject() || !src.Has("canvas") || !src.Has("ref"))
        throw std::runtime_error("\"source\" must be an object with a \"canvas\" and a \"ref\"");
      if (s.font || !s.generated.empty()) throw std::runtime_error("only SVG frames have a \"source\"");
      Pair(src, "canvas", s.sourceW, s.sourceH);
      if (s.sourceW <= 0 || s.sourceH <= 0) throw std::runtime_error("the source \"canvas\" must be positive");
      Pair(src, "ref", s.sourceRefX, s.sourceRefY);
    }
    if (j.Has("empty")) {
      if (!j["empty"].IsArray()) throw std::runtime_error("\"empty\" must be a list of frame numbers");
      // The upper limit is the frame count read above. A number listed twice is stored once.
      for (const JsonValue& e : j["empty"].Elements()) {
        if (!IsInteger(e) || e.AsNumber() < 1 || e.AsNumber() > s.frames)
          throw std::runtime_error("\"empty\" holds a frame number outside 1.." + std::to_string(s.frames));
        s.empty.insert(static_cast<int>(e.AsNumber()));
      }
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("set " + s.name + ": " + e.what());
  }
  return s;
}

}  // namespace

// Looks up each name in copyOf and appends the frames it stands for, in the order listed. The
// sources must already be in sets, and sets must not grow meanwhile, because first points into it.
void SheetManifest::ResolveCopy(SetEntry& copy) const {
  const auto fail = [&](const std::string& why) { throw std::runtime_error("set " + copy.name + ": " + why); };
  const SetEntry* first = nullptr;
  for (const std::string& item : copy.copyOf) {
    // "Set" copies every frame of it; "Set-N" its frame N.
    size_t at = sets.size();
    int only = 0;  // 0: all its frames
    for (size_t i = 0; i < sets.size(); ++i)
      if (sets[i].name == item) at = i;
    // Tried only when no set has the whole text as its name, so a set called Hero-2 wins over
    // frame 2 of Hero. The part after the last dash must be digits and not empty.
    const size_t dash = item.rfind('-');
    if (at == sets.size() && dash != std::string::npos && dash + 1 < item.size() &&
        item.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
      for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].name == item.substr(0, dash)) at = i;
      // More than three digits become -1, which the range test refuses, and stoi never sees a
      // number too large for it. For Hero-12 the size is 7 and the dash is at 4; the difference of
      // 3 passes and gives frame 12.
      only = item.size() - dash > 4 ? -1 : std::stoi(item.substr(dash + 1));
      if (at != sets.size() && (only < 1 || only > sets[at].frames)) fail("copies a missing frame " + item);
    }
    if (at == sets.size()) fail("copies " + item + ", which is not a set of the sheet");
    const SetEntry& src = sets[at];
    // Refusing copies of copies, the set itself included, means copies can be resolved in any
    // order.
    if (!src.copyOf.empty() || src.font || !src.generated.empty()) fail("copies " + item + ", which is not drawn in SVG");
    if (!first) {
      first = &src;
    } else if (src.canvasW != first->canvasW || src.canvasH != first->canvasH || src.refX != first->refX ||
               src.refY != first->refY) {
      fail("copies " + item + ", whose canvas or registration point differs from " + first->name + "'s");
    }
    // With only at 3 the loop runs once, for frame 3; with 0 it runs from 1 to the source's last
    // frame.
    for (int n = only ? only : 1; n <= (only ? only : src.frames); ++n) {
      if (src.empty.count(n)) fail("copies the empty frame " + std::to_string(n) + " of " + src.name);
      copy.copied.push_back({at, n});
    }
  }
  // At least 1, and first is set, because copyOf is not empty and each item either adds a frame or
  // throws.
  copy.frames = static_cast<int>(copy.copied.size());
  copy.canvasW = copy.sourceW = first->canvasW;
  copy.canvasH = copy.sourceH = first->canvasH;
  copy.refX = copy.sourceRefX = first->refX;
  copy.refY = copy.sourceRefY = first->refY;
}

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
    // Names must be unique because ResolveCopy finds sets by name.
    std::set<std::string> seen;
    for (const JsonValue& j : doc["sets"].Elements()) {
      SetEntry s = ParseSet(j);
      if (!seen.insert(s.name).second) throw std::runtime_error("set " + s.name + " is listed twice");
      m.sets.push_back(std::move(s));
    }
    // Runs after the last push_back, so the indices and references into the list stay valid and a
    // copy may name a set listed after it.
    for (SetEntry& copy : m.sets)
      if (!copy.copyOf.empty()) m.ResolveCopy(copy);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  return m;
}
