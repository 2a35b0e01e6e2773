#include "platform/SpriteSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/FileAccess.h"
#include "platform/FrameRate.h"
#include "platform/JsonValue.h"
#include "platform/Texture.h"

namespace {
/// The finest detail a set may be drawn in, past its sheet's resolution.
constexpr double MaxDetail = 8;

// No page image is larger than this on a side (nor can any renderer take one that is): every
// position, size and offset of a frame or a set lies within it, and a number beyond it is damage.
// Kept so, what the drawing computes from a sheet stays far within the whole numbers it converts to.
constexpr double MaxSheetLength = 16384;

// `count` numbers, each within lo to MaxSheetLength.
bool ReadNumbers(const JsonValue& v, size_t count, double lo, double* out) {
  if (!v.IsArray() || v.Size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!v[i].IsNumber()) return false;
    const double d = v[i].AsNumber();
    if (!std::isfinite(d) || d < lo || d > MaxSheetLength) return false;
    out[i] = d;
  }
  return true;
}

// A rectangle: a corner within -MaxSheetLength to MaxSheetLength, a size within 0 to it.
bool ReadRect(const JsonValue& v, double* out) {
  return ReadNumbers(v, 4, -MaxSheetLength, out) && out[2] >= 0 && out[3] >= 0;
}

// An optional offset (absent is 0), within -MaxSheetLength to MaxSheetLength.
bool ReadOffset(const JsonValue& v, double& out) {
  out = 0;
  if (v.IsNull()) return true;
  if (!v.IsNumber()) return false;
  const double d = v.AsNumber();
  if (!std::isfinite(d) || std::fabs(d) > MaxSheetLength) return false;
  out = d;
  return true;
}

// A whole number from 0 to limit: page numbers and frame positions index lists, so a fraction, a
// huge value or a negative one marks the description as damaged instead of reaching an index.
bool ReadWhole(const JsonValue& v, double limit, int& out) {
  if (!v.IsNumber()) return false;
  const double d = v.AsNumber();
  if (!std::isfinite(d) || d < 0 || d > limit || d != std::floor(d)) return false;
  out = static_cast<int>(d);
  return true;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Page images are named by the description; only plain file names beside it are accepted, so a
// damaged description cannot point the loader anywhere else. A control character (a NUL would cut
// the name short) makes no plain file name either.
bool PlainFileName(const std::string& s) {
  return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos && s != "." &&
         s != ".." && std::none_of(s.begin(), s.end(), IsControl);
}

// Frame and set names from the description go into the error message; a line break or terminal
// control in them shows as '?', so the message stays one plain line.
std::string Printable(std::string s) {
  std::replace_if(s.begin(), s.end(), IsControl, '?');
  return s;
}

}  // namespace

SpriteSheet::~SpriteSheet() = default;

std::unique_ptr<SpriteSheet> SpriteSheet::Open(const std::string& dataDir, const std::string& name,
                                               std::string& error) {
  const std::string path = dataDir + "/" + name + ".json";
  std::string text, why;
  if (!FileAccess::ReadRegular(path, MaxDescriptionBytes, text, why)) {
    error = (why == "no such file" ? "missing sprite sheet description " : "damaged sprite sheet description ") +
            path + ": " + why;
    return nullptr;
  }
  JsonValue doc;
  if (!JsonValue::Parse(text, doc, why) || !doc.IsObject()) {
    error = "damaged sprite sheet description " + path + (why.empty() ? "" : ": " + why);
    return nullptr;
  }
  auto damaged = [&](const std::string& what) {
    error = "damaged sprite sheet description " + path + ": " + Printable(what);
    return nullptr;
  };

  std::unique_ptr<SpriteSheet> sheet(new SpriteSheet());
  sheet->name_ = name;

  const JsonValue& pages = doc["pages"];
  if (!pages.IsArray() || pages.Size() == 0) return damaged("no pages");
  for (const JsonValue& p : pages.Elements()) {
    if (!p.IsString() || !PlainFileName(p.AsString())) return damaged("bad page name");
    std::string imgError;
    // The pages decode side by side on helper threads while the rest starts up; a sprite's first
    // draw waits for its page.
    auto tex = Texture::LoadInBackground(dataDir + "/" + p.AsString(), imgError);
    if (!tex) {
      error = "missing or damaged sprite sheet image " + dataDir + "/" + p.AsString();
      return nullptr;
    }
    sheet->pages_.push_back(std::move(tex));
  }

  const JsonValue& frames = doc["frames"];
  if (!frames.IsArray()) return damaged("no frames");
  for (const JsonValue& f : frames.Elements()) {
    SpriteFrame fr;
    double tr[4], ss[2], cr[2];
    if (!f["name"].IsString() || !f["page"].IsNumber() || !ReadRect(f["textureRect"], tr) ||
        !ReadNumbers(f["spriteSourceSize"], 2, 0, ss) || !ReadNumbers(f["spriteColorRect"], 2, -MaxSheetLength, cr))
      return damaged("bad frame record" +
                     (f["name"].IsString() ? " " + f["name"].AsString() : std::string()) +
                     ": a number missing or out of range");
    fr.name = f["name"].AsString();
    if (!ReadWhole(f["page"], static_cast<double>(sheet->pages_.size()) - 1, fr.page))
      return damaged("frame " + fr.name + " on a missing page");
    fr.textureRect = Rect{tr[0], tr[1], tr[2], tr[3]};
    const Texture& pg = *sheet->pages_[static_cast<size_t>(fr.page)];
    if (tr[0] < 0 || tr[1] < 0 || tr[2] < 0 || tr[3] < 0 || tr[0] + tr[2] > pg.Width() || tr[1] + tr[3] > pg.Height())
      return damaged("frame " + fr.name + " lies outside its page");
    fr.sourceW = ss[0];
    fr.sourceH = ss[1];
    fr.colorX = cr[0];
    fr.colorY = cr[1];
    fr.w = tr[2];
    fr.h = tr[3];
    fr.trimmed = f["spriteTrimmed"].AsBool(false);
    sheet->frames_.push_back(std::move(fr));
  }

  const JsonValue& sets = doc["sets"];
  if (!sets.IsArray() || sets.Size() == 0) return damaged("no sets");
  for (const JsonValue& s : sets.Elements()) {
    SpriteSet set;
    double ss[2], ur[4];
    double xr = 0, yr = 0;
    if (!s["name"].IsString() || !s["frameCount"].IsNumber() || !s["firstFrame"].IsNumber() ||
        !ReadNumbers(s["spriteSourceSize"], 2, 0, ss) || !ReadRect(s["unscaledSpriteRect"], ur) ||
        !ReadOffset(s["xReference"], xr) || !ReadOffset(s["yReference"], yr))
      return damaged("bad set record" + (s["name"].IsString() ? " " + s["name"].AsString() : std::string()) +
                     ": a number missing or out of range");
    set.name = s["name"].AsString();
    const double frameTotal = static_cast<double>(sheet->frames_.size());
    if (!ReadWhole(s["frameCount"], frameTotal, set.frameCount) || !ReadWhole(s["firstFrame"], frameTotal, set.firstFrame) ||
        set.frameCount < 1 || set.firstFrame < 1 || set.firstFrame - 1 + set.frameCount > frameTotal)
      return damaged("set " + set.name + " runs past the frame list");
    if (sheet->setIndex_.count(set.name)) return damaged("set " + set.name + " given twice");
    set.xReference = xr;
    set.yReference = yr;
    set.sourceW = ss[0];
    set.sourceH = ss[1];
    set.unscaledSpriteRect = Rect{ur[0], ur[1], ur[2], ur[3]};
    if (s.Has("detail")) {
      if (!s["detail"].IsNumber() || !(s["detail"].AsNumber() >= 1 && s["detail"].AsNumber() <= MaxDetail))
        return damaged("set " + set.name + ": detail out of range");
      set.detail = s["detail"].AsNumber();
      set.sourceW /= set.detail;
      set.sourceH /= set.detail;
      Rect& u = set.unscaledSpriteRect;
      u = Rect{u.x / set.detail, u.y / set.detail, u.w / set.detail, u.h / set.detail};
      // Its frames' sizes in the sheet's pixels (a frame shared by two sets is the first's).
      for (int i = set.firstFrame - 1; i < set.firstFrame - 1 + set.frameCount; ++i) {
        SpriteFrame& fr = sheet->frames_[static_cast<size_t>(i)];
        if (fr.w != fr.textureRect.w || fr.h != fr.textureRect.h) continue;
        fr.sourceW /= set.detail;
        fr.sourceH /= set.detail;
        fr.colorX /= set.detail;
        fr.colorY /= set.detail;
        fr.w /= set.detail;
        fr.h /= set.detail;
      }
    }
    // Every set's frames advance 60 times a second: count / 30 * 500 ms a pass.
    set.durationMs = set.frameCount / double(FramesPerSecond) * 500.0;
    set.loopCount = (set.name == "_FlameAnim" || set.name == "_Flame") ? 0 : 1;
    sheet->setIndex_[set.name] = sheet->sets_.size();
    sheet->sets_.push_back(std::move(set));
  }
  return sheet;
}

const SpriteSet* SpriteSheet::FindSet(const std::string& set) const {
  auto it = setIndex_.find(set);
  return it == setIndex_.end() ? nullptr : &sets_[it->second];
}
