#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/Actor.h"

struct DeviceProfile;
struct Game;
class DisplayObject;
class Group;
class Sprite;
class SpriteSheet;

/// The splash screen in layerBG: the background, the title picture, the caption, the two hands
/// that slide in from the sides during the first moments of the game and the picture of Zibb. Its
/// first touch starts the game proper, and it goes.
class Splash : public Actor {
 public:
  explicit Splash(Game& game);
  ~Splash() override;

  /// A hand sliding from x0 to x1.
  struct Hand {
    Sprite* sprite = nullptr;
    double x0 = 0, x1 = 0;
  };

  Game& g;
  Group* group = nullptr;
  std::vector<Hand> hands;
  DisplayObject* zibbPic = nullptr;
  /// The hands' sheet, which only the splash uses.
  std::unique_ptr<SpriteSheet> handsSheet;

  /// The hands slide in.
  void Tick() override;
  /// Removes the pictures.
  void Kill() override;
};

/// The files the splash shows for a profile: its three full-screen pictures (background, title,
/// Zibb) and the hands' sheet; the program decodes them ahead of the window.
struct SplashFiles {
  std::string background, title, zibb, handsSheet;
};
SplashFiles SplashFilesFor(const DeviceProfile& p);

/// Builds the splash screen and registers it as the screens' `splash`. Called once, at start-up.
void LoadSplash(Game& g);
/// Leaves the splash: the music, the ambience (silent until a round) and the start-up sound; the
/// splash goes; the lasting parts of the game are made, the main menu opens and the tutorial is
/// made. Once the game proper has started, does nothing.
void TouchSplash(Game& g);
/// Straight into an area, as if the splash had been touched and the area chosen.
void StartAreaShortcut(Game& g, int area);
