#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "platform/JsonValue.h"

#include "platform/App.h"
#include "platform/DeviceInfo.h"

class Autoplay;
struct Game;
struct CommandLine;

/// The emulated device the options name: its model, screen and the game's content size for it.
DeviceInfo DeviceOf(const CommandLine& options);

/// Starts decoding the art the program opens with (the splash's pictures, the sheets the splash
/// draws from, then the other sheets) on helper threads, so that it decodes while the window
/// opens; the game then loads it as usual and its first frame seldom waits for a picture.
void DecodeArtAhead(const std::string& dataDir, const DeviceInfo& device);

/// The whole state dump: each folder adds its own part.
JsonValue DumpGame(const Game& g);

/// Looks at a running game once per frame, at the start of the frame's input, before any touch
/// of that frame is delivered: the soak and the benchmarks count what the game holds. The player
/// is null unless --autoplay plays.
using GameWatcher = std::function<void(const Game& game, const Autoplay* player)>;

/// The program's game on an app made for the options: loads the modules, starts the game up,
/// shows the splash (or the gallery), runs it until the app stops, then writes the screenshot and
/// the state dump the options ask for. Returns the exit code.
int RunGame(App& app, const CommandLine& options, const std::vector<int>& trayProps, const GameWatcher& watcher = nullptr);

/// A game assembled on an app and ready to run: the game, the program's own player and the app's
/// handlers that reach them. RunGame runs one to its end; the browser keeps one alive across the
/// frames its page asks for.
struct GameRun;
/// Assembles the game for the options on the app: loads the modules, starts the game up, shows
/// the splash (or the gallery) and makes the player. On failure returns null with the message on
/// the console and the exit code in `code`.
std::shared_ptr<GameRun> StartGame(App& app, const CommandLine& options, const std::vector<int>& trayProps,
                                   const GameWatcher& watcher, int& code);
const App::Handlers& HandlersOf(const GameRun& run);
const Game& GameOf(const GameRun& run);
Game& GameOf(GameRun& run);
/// Ends a run whose app stopped with `code`: says so if the player got stuck, then writes the
/// screenshot and the state dump the options ask for. Returns the exit code.
int FinishGame(GameRun& run, int code);
