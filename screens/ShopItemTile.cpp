#include "screens/ShopItemTile.h"

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensTuning.h"
#include "screens/Shop.h"

TileRecord LockedTileRecord() {
  return TileRecord{nullptr, LockedItemCost, "Locked Item", "Fill the green progress\nmeter to unlock these!"};
}

ShopItemTile* NewShopItem(Game& g, double x, double y, int id, Shop& shop) {
  ShopItemTile* t = NewActor<ShopItemTile>(g, g, shop);
  if (id > 0) {
    const ShopItem& row = g.catalogue.Item(id);
    t->typeObj = TileRecord{&row, row.cost, row.name, row.desc};
  } else {
    t->typeObj = LockedTileRecord();
  }
  t->group = g.display.NewGroup(shop.group);
  t->group->x = x;
  t->group->y = y;
  t->bot = CreateSolid(g, TileBaseFrame);
  t->top = id > 0 ? CreateProp(g, "Prop" + std::to_string(id)) : CreateSolid(g, 1, "_Lock");
  t->group->Insert(t->bot);
  t->group->Insert(t->top);
  t->group->touchListener = [t](const TouchEvent& ev) { return t->Touch(ev); };
  return t;
}

bool ShopItemTile::Touch(const TouchEvent& ev) {
  if (ev.phase == TouchPhase::Began && !shop->killed) {
    PlaySound(g, Assets(g).sound.arrBip);
    shop->Setup(typeObj, *this);
  }
  return false;
}
