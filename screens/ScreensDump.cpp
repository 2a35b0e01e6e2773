#include "screens/ScreensDump.h"

#include "frame/Game.h"
#include "objects/DropButton.h"
#include "objects/InstallObjects.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Sprite.h"
#include "progression/Results.h"
#include "screens/Button.h"
#include "screens/CoinAmount.h"
#include "screens/Dialog.h"
#include "screens/FlyingCoins.h"
#include "screens/Select.h"
#include "screens/Shop.h"
#include "screens/Tutorial.h"
#include "screens/Zibb.h"

namespace {
template <class T>
const T* Live(const Game& g) {
  for (const auto& a : g.actors) {
    if (const auto* t = dynamic_cast<const T*>(a.get()); t && !t->killed) return t;
  }
  return nullptr;
}

/// The content point at the middle of what an object shows.
void Middle(const DisplayObject& o, double& x, double& y) {
  const Rect b = o.ContentBounds();
  o.WorldTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
}

/// A button's set and the content position of its middle.
JsonValue Place(const Sprite& picture) {
  JsonValue v = JsonValue::Object();
  v.Set("set", picture.SetName());
  double x = 0, y = 0;
  Middle(picture, x, y);
  v.Set("x", x);
  v.Set("y", y);
  return v;
}

JsonValue DumpSelect(const Select& s) {
  JsonValue v = JsonValue::Object();
  v.Set("area", s.currLevel);
  v.Set("open", s.startButton->group->isVisible);
  JsonValue icons = JsonValue::Array();
  for (size_t i = 0; i < s.icons.size(); ++i) {
    const int id = LevelItems[static_cast<size_t>(s.currLevel - 1)][i];
    icons.Push(JsonValue(s.icons[i].open ? PropName(id) : "locked"));
  }
  v.Set("icons", icons);
  return v;
}

JsonValue DumpShop(const Shop& s) {
  JsonValue v = JsonValue::Object();
  JsonValue tiles = JsonValue::Array();
  for (const ShopItemTile* t : s.items) {
    JsonValue tile = JsonValue::Object();
    tile.Set("name", t->GetName());
    tile.Set("cost", t->GetCost());
    double x = 0, y = 0;
    Middle(*t->group, x, y);
    tile.Set("x", x);
    tile.Set("y", y);
    tiles.Push(std::move(tile));
  }
  v.Set("tiles", tiles);
  v.Set("chosen", s.currItem ? JsonValue(s.currItem->name) : JsonValue());
  v.Set("boxes", s.numChecks);
  v.Set("bought", static_cast<int>(s.selections.size()));
  v.Set("moneySpent", JsonValue(static_cast<double>(s.moneySpent)));
  v.Set("shortfall", s.cannotAfford->group->isVisible && s.cannotAfford->text ? JsonValue(*s.cannotAfford->text)
                                                                                : JsonValue());
  v.Set("done", s.done);
  return v;
}
}  // namespace

void DumpScreens(const Game& g, JsonValue& s) {
  JsonValue screen = JsonValue::Object();
  const auto* select = static_cast<const Select*>(g.levelSelect);
  if (g.splashGroup) {
    screen.Set("name", "splash");
  } else if (Live<Results>(g)) {
    screen.Set("name", "results");
  } else if (const Dialog* d = Live<Dialog>(g)) {
    screen.Set("name", "dialog");
    screen.Set("dialog", d->number);
    screen.Set("line", d->currIndex);
    screen.Set("text", d->text && d->text->text ? *d->text->text : std::string());
  } else if (const auto* shop = static_cast<const Shop*>(g.shop)) {
    screen.Set("name", "shop");
    screen.Set("shop", DumpShop(*shop));
  } else if (select && select->group->isVisible) {
    screen.Set("name", "menu");
    screen.Set("areaSelect", DumpSelect(*select));
  } else if (g.CurrentLevel > 0) {
    screen.Set("name", "play");
  } else {
    screen.Set("name", "none");
  }
  if (const auto* t = static_cast<const Tutorial*>(g.tutorial)) screen.Set("dragHint", t->drag->isVisible);
  s.Set("show", screen);

  JsonValue buttons = JsonValue::Array();
  for (const auto& a : g.actors) {
    const auto* b = dynamic_cast<const Button*>(a.get());
    if (!b || b->killed || !b->group || !b->group->IsShown()) continue;
    buttons.Push(Place(*b->base));
  }
  // The drop button is a plain sprite, not a button widget, but a replay needs its place too.
  if (const DropButton* drop = Live<DropButton>(g); drop && drop->clip && drop->clip->IsShown()) {
    buttons.Push(Place(*drop->clip));
  }
  s.Set("buttons", buttons);

  JsonValue zibb = JsonValue::Object();
  const auto* z = static_cast<const Zibb*>(g.zibb);
  zibb.Set("pose", ZibbPoseName(z ? z->pose : ZibbPose::Idle));
  s.Set("zibb", zibb);
  s.Set("flyingCoins", CoinsInFlight(g));
  // What the coin counter shows: the balance less the coins still on their way to it.
  const auto* counter = static_cast<const CoinAmount*>(g.coinAmount);
  s.Set("coinCounter", counter ? JsonValue(static_cast<double>(counter->shown)) : JsonValue());
}
