#pragma once
#include <string>

#include "frame/Actor.h"

struct Game;
struct ShopItem;
struct TouchEvent;
class Group;
class Shop;
class Sprite;

/// What a shop tile offers: a catalogue row, or the locked record (cost −1) of a tile not yet
/// unlocked.
struct TileRecord {
  const ShopItem* row = nullptr;  ///< null for a locked tile
  int cost = -1;
  std::string name, desc;
};

/// One tile of the shop: the tile base with the object's shop picture, or a padlock. Touching it
/// chooses it. Its sprites go with the shop's group.
class ShopItemTile : public Actor {
 public:
  ShopItemTile(Game& game, Shop& owner) : g(game), shop(&owner) {}

  Game& g;
  TileRecord typeObj;
  Sprite* bot = nullptr;
  Sprite* top = nullptr;
  Group* group = nullptr;  ///< inside the shop's group; takes the touches
  Shop* shop;

  int GetCost() const { return typeObj.cost; }
  const std::string& GetName() const { return typeObj.name; }
  const std::string& GetDesc() const { return typeObj.desc; }
  /// On the touch's "began" phase: a bip, and the tile becomes the chosen one.
  bool Touch(const TouchEvent& ev);
};

/// The record of a locked tile.
TileRecord LockedTileRecord();
/// Makes a tile at (x, y) of the shop's group for a catalogue row id, or −1 for a locked tile.
ShopItemTile* NewShopItem(Game& g, double x, double y, int id, Shop& shop);
