/*
 * Builds the shop's tiles and plays a purchase on them. A touch passes the tile's record to
 * Shop::Setup; a later TouchBuyButton calls Bought, which only counts and rewinds age. Tick then
 * derives the whole show from age: the picture's press and spring at once, the tick and badge from
 * SpendFrames on. The shop's coin flight uses the same constant, which keeps the two in step.
 */
#include "screens/ShopItemTile.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensTuning.h"
#include "screens/Shop.h"
#include "widgets/UICharText.h"

ShopItemTile::ShopItemTile(Game& game, Shop& owner) : g(game), shop(&owner) {}
ShopItemTile::~ShopItemTile() = default;

TileRecord LockedTileRecord() {
  // The null row makes TouchBuyButton refuse the tile.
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
    // The shop keeps this record's address and TouchBuyButton finds the bought tile by comparing
    // it, so the member itself must be passed, not a copy.
    shop->Setup(typeObj, *this);
  }
  return false;
}

void ShopItemTile::Bought() {
  ++bought;
  // Rewinding restarts a show still running; two purchases before the coins land give one update,
  // straight to 2.
  age = 0;
}

void ShopItemTile::ShowCount() {
  const double hdmod = g.profile.hdmod;
  if (!tick) {
    tick = CreateSolid(g, 1, "_BuyTick");
    shop->group->Insert(tick);
    tick->x = group->x;
    tick->y = group->y;
  }
  if (!badge) {
    badge = g.display.NewGroup(shop->group);
    badge->x = std::round(group->x + BadgeX * hdmod);
    badge->y = std::round(group->y + BadgeY * hdmod);
    badgeDisc = CreateSolid(g, 1, "_BuyBadge");
    badge->Insert(badgeDisc);
    badgeText = NewUICharText(g, 0, 0, "_TahomaBold14", 0.85);
    badgeText->SetBack("_TahomaBold14Outline");
    badge->Insert(badgeText->group);
  }
  // The count's middle on the disc's middle, on whole pixels.
  badgeText->group->x = badgeText->group->y = 0;
  badgeText->SetText(std::to_string(bought), true);
  // Measured with the group at 0: a box from -3, 10 wide, has its middle at 2, so the group moves
  // to -2.
  const Rect box = badgeText->group->ContentBounds();
  badgeText->group->x = std::round(-(box.x + box.w / 2));
  badgeText->group->y = std::round(-(box.y + box.h / 2));
}

void ShopItemTile::Tick() {
  if (age < 0) return;
  const int t = age++;
  // The picture: pressed in at once, then springing back a little past its size.
  double scale = 1;
  if (t < TilePressFrames) {
    scale = Lerp(1.0, TilePressScale, static_cast<double>(t + 1) / TilePressFrames);
  } else if (t < TilePressFrames + TilePopFrames) {
    const double v = static_cast<double>(t - TilePressFrames + 1) / TilePopFrames;
    // Both halves meet at TilePopScale when v is 0.5, and v reaches 1 on the last frame, so the
    // picture ends at full size.
    scale = v < 0.5 ? Lerp(TilePressScale, TilePopScale, v * 2) : Lerp(TilePopScale, 1.0, v * 2 - 1);
  }
  top->xScale = top->yScale = scale;
  // The tick and the count once the coins paid are in: the tick up past its size, settling, then
  // fading; the badge from large to its size.
  const int k = t - SpendFrames;
  if (k < 0) return;
  // Must come before the lines below, which use the tick and badge it creates.
  if (k == 0) ShowCount();
  const double u = std::min(1.0, static_cast<double>(k + 1) / TickPopFrames);
  tick->xScale = tick->yScale =
      u < 1 ? Lerp(0.2, TickPopScale, u) : Lerp(TickPopScale, 1.0, std::min(1.0, (k + 1.0 - TickPopFrames) / TickPopFrames));
  const int fade = k - TickStayFrames;
  tick->alpha = fade < 0 ? 1 : std::max(0.0, 1 - static_cast<double>(fade) / TickFadeFrames);
  tick->isVisible = tick->alpha > 0;
  const double b = std::min(1.0, static_cast<double>(k + 1) / BadgePopFrames);
  badge->xScale = badge->yScale = Lerp(BadgePopScale, 1.0, b * (2 - b));
  // By now alpha is 0, so the tick is already hidden when the show stops.
  if (fade >= TickFadeFrames) age = -1;
}
