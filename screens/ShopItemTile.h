#pragma once
#include <memory>
#include <string>

#include "frame/Actor.h"

struct Game;
struct ShopItem;
struct TouchEvent;
class Group;
class Shop;
class Sprite;
class UICharText;

/// What a shop tile offers: a catalogue row, or the locked record (cost −1) of a tile not yet
/// unlocked.
struct TileRecord {
  const ShopItem* row = nullptr;  ///< null for a locked tile
  int cost = -1;
  std::string name, desc;
};

/// One tile of the shop: the tile base with the object's shop picture, or a padlock. Touching it
/// chooses it. Each purchase of its object shows on it: the picture is pressed and springs back,
/// and as the coins paid come down into it a big tick pops up and fades and a badge at its corner
/// counts the ones bought. Its sprites go
/// with the shop's group; the tick and the badge lie in that group over the tile, so that the
/// tile's own group keeps its size.
class ShopItemTile : public Actor {
 public:
  ShopItemTile(Game& game, Shop& owner);
  ~ShopItemTile() override;

  Game& g;
  TileRecord typeObj;
  Sprite* bot = nullptr;
  Sprite* top = nullptr;
  Group* group = nullptr;  ///< inside the shop's group; takes the touches
  Shop* shop;
  int bought = 0;             ///< how many of its object this shop has sold
  Sprite* tick = nullptr;     ///< the tick of the last purchase, while it shows
  Group* badge = nullptr;     ///< the count bought, once there is one
  Sprite* badgeDisc = nullptr;
  std::unique_ptr<UICharText> badgeText;
  int age = -1;               ///< frames into the last purchase's show (−1: none)

  int GetCost() const { return typeObj.cost; }
  const std::string& GetName() const { return typeObj.name; }
  const std::string& GetDesc() const { return typeObj.desc; }
  /// On the touch's "began" phase: a bip, and the tile becomes the chosen one.
  bool Touch(const TouchEvent& ev);
  /// One more of its object was bought: the press at once, the tick and the count once the coins
  /// paid have come into it.
  void Bought();
  /// The tick and the badge with the count bought, made the first time.
  void ShowCount();
  /// Plays the purchase's press, tick and badge pop.
  void Tick() override;
};

/// The record of a locked tile.
TileRecord LockedTileRecord();
/// Makes a tile at (x, y) of the shop's group for a catalogue row id, or −1 for a locked tile.
ShopItemTile* NewShopItem(Game& g, double x, double y, int id, Shop& shop);
