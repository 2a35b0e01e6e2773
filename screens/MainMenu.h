#pragma once
#include <string>

#include "frame/Actor.h"

struct Game;
class Button;
class DisplayObject;
class Group;

/// The main menu: the wooden background with the area select, the free gift, the progress meter,
/// the coin counter and the music switch. Built the first time it opens and only shown again
/// after that; while an area is played the area's background covers it.
class MainMenu : public Actor {
 public:
  explicit MainMenu(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< in layerBG
  DisplayObject* woodBG = nullptr;
  Button* music = nullptr;   ///< music on: a touch turns it off
  Button* music2 = nullptr;  ///< drawn over it while the music is off: a touch turns it on
};

/// Builds the main menu the first time; later returns to it from an area: the drag hint off, the
/// field flushed, the spawn points and the shop closed, the area's background gone, the area
/// select back on the area just played and the bridge sinking.
void LoadMainMenu(Game& g);
/// The music button: music off.
void ClickAudio(Game& g);
/// The music-off button: music on again.
void ClickAudioOff(Game& g);
/// A picture of the data folder as a background: its top centre at the visible screen's top
/// centre, a tenth wider than the screen (and never narrower than itself).
DisplayObject* NewBackground(Game& g, const std::string& file, Group* parent);
