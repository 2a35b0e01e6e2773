#pragma once
#include <memory>

#include "frame/Actor.h"

struct Game;
class Group;
class Image;
class Sprite;
class Texture;
class UICharText;

/// The notice over the frozen picture while the program is in the background: the picture
/// darkened by two thirds, "PAUSED" lettered on a dark panel near the top of the screen, Zibb's
/// head waiting at the panel's left end and "tap or click to go on" under the lettering on the
/// panel, above every layer.
/// Made when the program pauses and gone when it goes on; it takes no touch (a paused program
/// gets none).
class PauseNotice : public Actor {
 public:
  explicit PauseNotice(Game& game);
  ~PauseNotice() override;

  Game& g;
  Group* group = nullptr;
  std::unique_ptr<Texture> shadeTexture;
  Image* shade = nullptr;
  Sprite* panel = nullptr;  ///< the panel with its "PAUSED"
  Sprite* zibb = nullptr;   ///< Zibb's head at the panel's left end
  std::unique_ptr<UICharText> hint;

  void Kill() override;
};

/// The lettering on the notice's panel.
inline constexpr const char* PauseTitle = "PAUSED";

/// The program's pause handler: on a pause, shows the notice (once, however often it is told);
/// on the return, hides it at once and retires it.
void ShowPauseNotice(Game& g, bool paused);
/// The notice on show, or null.
const PauseNotice* ShownPauseNotice(const Game& g);
