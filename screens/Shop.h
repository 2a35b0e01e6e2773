#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "frame/Actor.h"
#include "screens/ShopItemTile.h"
#include "widgets/UICharText.h"

struct Game;
struct ShopItem;
class Button;
class DisplayObject;
class Group;
class Sprite;
class UICharText;

/// The shop before every round: six tiles of the area's objects (the lower three padlocked until
/// unlocked), the chosen tile's name, price and description, a buy button shown only when the
/// chosen object is affordable, and one check box per object the round takes. The last purchase
/// hands the objects to the tray; the shop then shrinks away and closes. While it is open the
/// go-back button offers the way back to the menu, refunding what this shop took.
class Shop : public Actor {
 public:
  explicit Shop(Game& game) : g(game) {}
  ~Shop() override;

  Game& g;
  Group* group = nullptr;  ///< in layerUI at the shop's centre: everything but the buy button
  DisplayObject* clipboard = nullptr;
  Sprite* title = nullptr;
  std::vector<ShopItemTile*> items;
  std::unique_ptr<UICharText> name, cost, desc, cannotAfford;
  Sprite* dollar = nullptr;
  Button* buy = nullptr;  ///< on top of the display at a fixed place; does not shrink
  int numChecks = 0;
  std::vector<Sprite*> checks;  ///< box 1 is the rightmost
  std::vector<std::pair<Sprite*, int>> checkPops;  ///< boxes just ticked, and frames since
  /// Coins of a purchase on their way from the coin counter into the tile bought: they only show
  /// the payment going (the counter has dropped already).
  struct SpentCoin {
    Sprite* sprite = nullptr;
    int age = 0;       ///< frames since the purchase (it leaves after a short gap per coin)
    int order = 0;     ///< its place among the purchase's coins
    double x = 0, y = 0;  ///< the tile's middle, where it goes (the shop group's coordinates)
  };
  std::vector<SpentCoin> spent;
  std::vector<const ShopItem*> selections;  ///< in order of purchase
  int64_t moneySpent = 0;
  const TileRecord* currItem = nullptr;  ///< the chosen tile's record, none at first
  Sprite* select = nullptr;  ///< the highlight around the chosen tile
  double selectTime = 0;
  bool done = false;

  /// Adds the next tile at the next place, for a catalogue row id or −1 (locked).
  void NewShopItem(int id);
  /// Makes a tile the chosen one: its name, price and description, the highlight.
  void Setup(const TileRecord& record, const ShopItemTile& tile);
  void Tick() override;
  /// Hands the bought objects to the tray, in order of purchase.
  void Finish();
  void OnGoToMM() override;
  void Kill() override;
  /// Sends a purchase's coins from the counter to the tile.
  void PayInto(const ShopItemTile& tile);
  /// Whether the buy button shows: a tile is chosen, its price is above 0 and affordable, and the
  /// shop is not done.
  bool BuyShown() const;
};

/// Opens the shop for the area being played and registers it as the screens' `shop`.
Shop* NewShop(Game& g);
/// The buy button's action: one purchase of the chosen tile.
void TouchBuyButton(Shop& shop);
