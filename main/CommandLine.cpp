/*
 * Turns the program's arguments into a CommandLine, or into a one-line error message. Parse hands
 * the work to ParseArguments, which walks argv once, checks values against the game's limits where
 * it has one to hand, and then checks the options against each other. Device names go through
 * FindDeviceModel, which other code also uses to get from the stored name to a screen size.
 * Nothing is printed here: the caller gets the help text as a string and errors through a
 * reference.
 */
#include "main/CommandLine.h"

#include <charconv>
#include <cstring>

#include "frame/Constants.h"
#include "objects/ObjectsTuning.h"

namespace {
// Names must be lower case, because FindDeviceModel folds only the typed name. The iphone5 row has
// to stay: CommandLine's default device names it, and a default does not pass through the check in
// ParseArguments. HelpText lists the names by hand, so a new row needs adding there too.
const DeviceModel Devices[] = {
    {"phone", "Android phone", 480, 320},
    {"iphone4", "iPhone", 960, 640},
    {"iphone5", "iPhone", 1136, 640},
    {"ipad", "iPad", 1024, 768},
    {"ipad-retina", "iPad", 2048, 1536},
    {"kindle-fire", "Kindle Fire", 1024, 600},
    {"galaxy-tab", "Galaxy Tab", 1024, 600},
    {"nook-color", "Nook Color", 1024, 600},
};

// Accepts a string only if the whole of it is one number that fits T: "12ab" stops at the a, short
// of the end, and fails. Leading spaces and a plus sign fail as well, and so does a minus sign for
// an unsigned T. After a failure out may already hold the digits that were read, so callers must
// not use it.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* b = s.data();
  const char* e = s.data() + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && !s.empty();
}

// Declared ahead so that Parse can stand before the long definition, which follows in the reopened
// unnamed namespace.
bool ParseArguments(int argc, char** argv, CommandLine& o, std::string& error);
}  // namespace

const DeviceModel* FindDeviceModel(const std::string& name) {
  // A name typed or linked as "iPhone5" or "IPAD" is the same device.
  auto same = [&](const char* known) {
    const size_t n = std::strlen(known);
    // Equal lengths keep both indexes in range below, and stop a mere beginning such as "ipad"
    // from matching "ipad-retina".
    if (name.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
      const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
      if (c != known[i]) return false;
    }
    return true;
  };
  for (const DeviceModel& d : Devices) {
    // The pointer leads into the static table, so it stays valid for the whole run and the caller
    // must not free it.
    if (same(d.name)) return &d;
  }
  return nullptr;
}

std::string CommandLine::HelpText() {
  // The limits come from the same constants ParseArguments checks, so the help follows when they
  // change. The wall-clock bound is typed out in the text below and has to be kept in step with
  // MaxWallClock by hand.
  const std::string areas = std::to_string(NumAreas), items = std::to_string(NumItems),
                    levels = std::to_string(MaxLevel);
  return "usage: zibb [options]\n"
         "  --device NAME       emulated device: phone, iphone4, iphone5 (default), ipad, ipad-retina,\n"
         "                      kindle-fire, galaxy-tab, nook-color\n"
         "  --window WxH        window size in pixels (the window is resizable; the game is letterboxed)\n"
         "  --fullscreen        start in fullscreen (F11 toggles)\n"
         "  --headless          run without a window or sound, as fast as possible\n"
         "  --frames N          stop after N frames (headless default: 90, or the end of a replay)\n"
         "  --seed N            seed of the random source (default: the time)\n"
         "  --save-dir DIR      folder of the save file (default: the per-user data folder)\n"
         "  --data DIR          folder of the game's data files (default: data/ beside the program,\n"
         "                      or ../share/zibb/data from it when installed)\n"
         "  --wall-clock EPOCH  pin the wall clock (headless; 0 to 32503680000, the year 3000); it then\n"
         "                      advances with the frames\n"
         "  --screenshot FILE   write a PNG of the last frame at the device's screen size\n"
         "  --dump-state FILE   write the game state as JSON at exit\n"
         "  --record FILE       record the touches of this run as a touch script\n"
         "  --replay FILE       play a touch script (lines: FRAME PHASE X Y [FINGER])\n"
         "  --mute              no sound for this run\n"
         "  --calm              heavy landings do not shake the screen\n"
         "  --mix-out FILE      headless: write the run's sound as the window's mixer plays it\n"
         "                      (raw 16-bit stereo at 44100 Hz)\n"
         "  --area N            go straight into area N (1 to " + areas + ") after start-up\n"
         "  --props LIST        objects for the tray at every round start instead of the shop:\n"
         "                      names or ids 1 to " + items + ", e.g. rock,balloon,12 (at most " +
         std::to_string(TraySize) + ")\n"
         "  --debug-physics     outline every physics body\n"
         "  --gallery SHEET     show every set of a sprite sheet\n"
         "  --page N            with --gallery: the sheet's Nth page of sets\n"
         "  --autoplay          a player of the program's own plays the game by touch (a demo in the\n"
         "                      window; headless as fast as possible, until --frames N or --until-level)\n"
         "  --autoplay=plain    the same with the first, plainer player (the dearest objects, spread)\n"
         "  --until-level L     with --autoplay: stop once the character has reached level L (1 to " + levels + ")\n"
         "  --help              this text\n";
}

// After a failure o may be half filled, since options before the bad one have already been stored.
bool CommandLine::Parse(int argc, char** argv, CommandLine& o, std::string& error) {
  if (ParseArguments(argc, argv, o, error)) return true;
  // The message quotes the argument; a line break or terminal control in it must not reach the
  // console, so the message stays one plain line.
  for (char& c : error) {
    // The cast matters where char is signed: bytes of 0x80 and up would count as negative, and
    // every accented letter in a quoted argument would become question marks.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return false;
}

namespace {
// Stops at the first bad argument. A repeated option with a value overwrites the earlier one, so
// the last wins.
bool ParseArguments(int argc, char** argv, CommandLine& o, std::string& error) {
  bool framesGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An empty value is none: `--replay ""` must not pass for no replay, nor `--data ""` for the
    // default folder.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = "option " + a + " needs a value";
        return false;
      }
      // Advancing i here makes the loop step over the value, which would otherwise be read as an
      // option.
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--device") {
      if (!value(v)) return false;
      const DeviceModel* model = FindDeviceModel(v);
      if (!model) {
        error = "unknown device '" + v + "' (try --help for the list)";
        return false;
      }
      // Keeps the table's spelling, so "IPAD" is stored as "ipad".
      o.device = model->name;
    } else if (a == "--window") {
      if (!value(v)) return false;
      const size_t x = v.find('x');
      int w = 0, h = 0;
      // "1136x640" splits at the first x into 1136 and 640. "1136x" leaves an empty height and
      // "800x600x2" leaves "600x2"; ParseNumber refuses both.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 16384 || h > 16384) {
        error = "bad window size '" + v + "' (expected WxH, e.g. 1136x640)";
        return false;
      }
      o.windowW = w;
      o.windowH = h;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "bad frame count '" + v + "'";
        return false;
      }
      // Tells an explicit --frames 0 from no --frames at all, which the headless default below
      // depends on.
      framesGiven = true;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      uint64_t s = 0;
      if (!ParseNumber(v, s)) {
        error = "bad seed '" + v + "'";
        return false;
      }
      // The seed is optional, so 0 is a seed like any other and not a sign for none.
      o.seed = s;
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return false;
    } else if (a == "--data") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--wall-clock") {
      if (!value(v)) return false;
      int64_t t = 0;
      if (!ParseNumber(v, t) || t < 0 || t > MaxWallClock) {
        error = "bad wall-clock time '" + v + "' (expected seconds since 1970, 0 to " + std::to_string(MaxWallClock) +
                ")";
        return false;
      }
      o.wallClock = t;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--dump-state") {
      if (!value(o.dumpState)) return false;
    } else if (a == "--record") {
      if (!value(o.record)) return false;
    } else if (a == "--replay") {
      if (!value(o.replay)) return false;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--calm") {
      o.calm = true;
    } else if (a == "--mix-out") {
      if (!value(o.mixOut)) return false;
    } else if (a == "--area") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.area) || o.area < 1 || o.area > NumAreas) {
        error = "bad area '" + v + "' (1 to " + std::to_string(NumAreas) + ")";
        return false;
      }
    } else if (a == "--props") {
      if (!value(o.props)) return false;
    } else if (a == "--debug-physics") {
      o.debugPhysics = true;
    } else if (a == "--gallery") {
      if (!value(o.gallery)) return false;
    } else if (a == "--page") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.galleryPage) || o.galleryPage < 1) {
        error = "bad page '" + v + "'";
        return false;
      }
    } else if (a == "--autoplay") {
      // A bare --autoplay leaves autoplayPlain alone, so it does not undo an earlier
      // --autoplay=plain.
      o.autoplay = true;
    } else if (a.rfind("--autoplay=", 0) == 0) {
      if (a != "--autoplay=plain") {
        // The prefix "--autoplay=" is 11 characters long, so "--autoplay=fast" is reported as
        // 'fast'.
        error = "bad player '" + a.substr(11) + "' (--autoplay or --autoplay=plain)";
        return false;
      }
      o.autoplay = o.autoplayPlain = true;
    } else if (a == "--until-level") {
      if (!value(v)) return false;
      // The lowest level is 1 because 0 in untilLevel means no such stop.
      if (!ParseNumber(v, o.untilLevel) || o.untilLevel < 1 || o.untilLevel > MaxLevel) {
        error = "bad level '" + v + "' (1 to " + std::to_string(MaxLevel) + ")";
        return false;
      }
    } else {
      error = "unknown option '" + a + "' (try --help)";
      return false;
    }
  }
  // Checks between options wait until all arguments are read, so --until-level 5 may come before
  // --autoplay.
  if (o.untilLevel > 0 && !o.autoplay) {
    error = "--until-level needs --autoplay";
    return false;
  }
  if (!o.mixOut.empty() && (!o.headless || o.mute)) {
    error = "--mix-out needs --headless (and sound)";
    return false;
  }
  if (o.autoplay && !o.replay.empty()) {
    error = "--autoplay and --replay cannot be used together";
    return false;
  }
  // A headless player that is told when to stop runs until then.
  const bool untilTold = o.autoplay && o.untilLevel > 0;
  // With --headless alone frames becomes 90, and so it does with --autoplay added. A replay, an
  // --until-level or an explicit --frames leaves the count as it stands.
  if (o.headless && !framesGiven && o.replay.empty() && !untilTold) o.frames = 90;
  return true;
}
}  // namespace
