#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;
class UICharText;

/// Where the coin counter sits: its group's offset from the visible screen's top-left corner, and
/// its text's anchor within the group (base units, times hdmod), the text's spacing and the frame
/// of _Solids of its coin picture.
constexpr double CoinAmountX = 1, CoinAmountY = 16;
constexpr double CoinAmountTextX = 26, CoinAmountTextY = -12;
constexpr double CoinAmountSpacing = 0.8;
constexpr int CoinAmountPictureFrame = 34;
/// Where the coin itself lies in that picture, from its registration point (base units).
constexpr double CoinAmountCoinX = 12.5, CoinAmountCoinY = -3.5;
/// The share of the way to a higher balance the count rolls each frame (at least 1 coin), and the
/// frames the coin stays swollen after taking a coin in.
constexpr double CoinCountShare = 0.3;
constexpr int CoinSwellFrames = 3;

/// The coin counter at the top left of the visible screen, in the interface layer: the coin picture
/// and the balance in decimal digits, brought up to date every frame (the glyphs are rebuilt only
/// when the number shown changes). A higher balance rolls up over a few frames; a lower one shows
/// at once. The coin swells for a moment as each flying coin reaches it. Made once when play
/// starts; the screens hold it as `coinAmount`.
class CoinAmount : public Actor {
 public:
  explicit CoinAmount(Game& game);
  ~CoinAmount() override;

  Game& g;
  Group* group = nullptr;
  Sprite* coin = nullptr;
  std::unique_ptr<UICharText> text;
  Sprite* swell = nullptr;  ///< the swollen coin, shown over the coin while it swells
  int64_t shown = 0;        ///< the balance on show
  int swellLeft = 0;        ///< frames the coin stays swollen
  bool counted = false;     ///< the first frame shows the balance at once
  /// The coins paid but still flying to the counter, which it holds back (none when unset): the
  /// screens' flight of coins counts them.
  std::function<int64_t()> heldBack;

  /// Rolls the number shown towards `coins` of the save record less the coins still flying to it.
  void Tick() override;
  /// The coin swells for a few frames: a flying coin has arrived.
  void Swell();
  /// Where the middle of its coin is on the screen (content units).
  void CoinPlace(double& x, double& y) const;
};

/// Builds the counter showing "0" into the interface layer and registers it as the game's
/// `coinAmount`.
CoinAmount* NewCoinAmount(Game& g);
