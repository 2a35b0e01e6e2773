#pragma once
#include <functional>
#include <vector>

#include "platform/JsonValue.h"

#include "platform/DeviceInfo.h"

class App;
class Autoplay;
struct Game;
struct Options;

/// The emulated device the options name: its model, screen and the game's content size for it.
DeviceInfo DeviceOf(const Options& options);

/// The whole state dump: each folder adds its own part.
JsonValue DumpGame(const Game& g);

/// Looks at a running game once per frame, at the start of the frame's input, before any touch
/// of that frame is delivered: the soak and the benchmarks count what the game holds. The player
/// is null unless --autoplay plays.
using GameWatcher = std::function<void(const Game& game, const Autoplay* player)>;

/// The program's game on an app made for the options: loads the modules, starts the game up,
/// shows the splash (or the gallery), runs it until the app stops, then writes the screenshot and
/// the state dump the options ask for. Returns the exit code.
int RunGame(App& app, const Options& options, const std::vector<int>& trayProps, const GameWatcher& watcher = nullptr);
