#include "screens/ScreensDump.h"

#include <algorithm>

#include "frame/Game.h"
#include "objects/DropButton.h"
#include "objects/InstallObjects.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Sprite.h"
#include "screens/Dialog.h"
#include "screens/FlyingCoins.h"
#include "screens/GiftReward.h"
#include "screens/NextDeposit.h"
#include "screens/PauseNotice.h"
#include "screens/Progress.h"
#include "screens/ResultSlot.h"
#include "screens/Results.h"
#include "screens/SaveNotice.h"
#include "screens/ScreensState.h"
#include "screens/Select.h"
#include "screens/Shop.h"
#include "screens/Splash.h"
#include "screens/Tutorial.h"
#include "screens/ScreensTuning.h"
#include "screens/UnlockDialog.h"
#include "screens/Zibb.h"
#include "screens/Boss.h"
#include "widgets/Button.h"
#include "widgets/CoinAmount.h"
#include "widgets/UICharText.h"

#include <algorithm>
#include <cmath>

namespace {
/// The content point at the middle of what an object shows.
void Middle(const DisplayObject& o, double& x, double& y) {
  // The bounds are in the object's own coordinates, so the middle is taken first and then carried
  // through the world transform: bounds at (0, 0) sized 20 by 10 hand over (10, 5).
  const Rect b = o.ContentBounds();
  o.WorldTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
}

/// A button's set, the content position of its middle and the area that answers its touches
/// (x, y, w, h in content units).
JsonValue Place(const Game& g, const Sprite& picture, const DisplayObject& listener) {
  JsonValue v = JsonValue::Object();
  v.Set("set", picture.SetName());
  double x = 0, y = 0;
  Middle(picture, x, y);
  v.Set("x", x);
  v.Set("y", y);
  const Rect hit = g.display.HitArea(listener);
  JsonValue area = JsonValue::Array();
  for (double n : {hit.x, hit.y, hit.w, hit.h}) area.Push(JsonValue(std::round(n * 1000) / 1000));
  v.Set("hit", area);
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
  // What a closed area's sign says opens it.
  v.Set("opensAt", s.opensAt->isVisible ? JsonValue(s.opensAtText->text.value_or("")) : JsonValue());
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
    tile.Set("boughtHere", t->bought);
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
  v.Set("coinsSpending", static_cast<int>(std::count_if(s.spent.begin(), s.spent.end(), [](const Shop::SpentCoin& c) { return c.sprite->isVisible; })));
  return v;
}
JsonValue ResultsPart(const Results& r) {
  JsonValue o = JsonValue::Object();
  JsonValue rows = JsonValue::Array();
  for (const ResultSlot* slot : r.slots) {
    JsonValue row = JsonValue::Object();
    row.Set("name", slot->text->text.value_or(""));
    row.Set("amount", static_cast<double>(slot->amount));
    row.Set("shown", !slot->shouldShow);
    rows.Push(std::move(row));
  }
  o.Set("rows", rows);
  o.Set("sum", static_cast<double>(r.sum));
  o.Set("totalShown", r.totalGroup->isVisible);
  o.Set("newBest", r.best != nullptr);
  o.Set("badgeShown", r.best && r.best->isVisible);
  o.Set("badgeLanded", r.best && r.best->isVisible && r.StampLanded());
  return o;
}
}  // namespace

const char* ShownScreenName(ShownScreen s) {
  switch (s) {
    case ShownScreen::none: return "none";
    case ShownScreen::play: return "play";
    case ShownScreen::menu: return "menu";
    case ShownScreen::shop: return "shop";
    case ShownScreen::dialog: return "dialog";
    case ShownScreen::results: return "results";
    case ShownScreen::splash: return "splash";
  }
  return "none";
}

void DumpScreens(const Game& g, JsonValue& s) {
  const ScreensState none;
  const ScreensState& kept = ScreensKept(g) ? *ScreensKept(g) : none;
  if (const SaveNotice* n = kept.saveNotice.Get(g)) {
    JsonValue notice = JsonValue::Object();
    notice.Set("shown", n->Shown());
    notice.Set("lineShown", n->LineShown());
    notice.Set("text", n->text->text.value_or(""));
    s.Set("saveNotice", notice);
  }
  JsonValue screen = JsonValue::Object();
  // Each screen opens and closes itself in the screens' state; the dump reads which one shows.
  const ShownScreen shown = kept.OnShow(g);
  screen.Set("name", ShownScreenName(shown));
  if (const Dialog* d = FirstLive<const Dialog>(g); shown == ShownScreen::dialog && d) {
    screen.Set("dialog", d->number);
    screen.Set("line", d->currIndex);
    screen.Set("text", d->text && d->text->text ? *d->text->text : std::string());
    // The faces the two pull for the line, and who talks.
    if (d->currIndex >= 1 && d->currIndex <= static_cast<int>(d->dialog->size())) {
      const DialogLine& line = (*d->dialog)[static_cast<size_t>(d->currIndex - 1)];
      JsonValue faces = JsonValue::Object();
      faces.Set("boss", BossFaceName(line.bossFace));
      faces.Set("zibb", ZibbFaceName(line.zibbFace));
      screen.Set("faces", faces);
      screen.Set("talking", line.speaker == Boss_speaker ? "boss" : "zibb");
    }
  } else if (const auto* shop = kept.shop.Get(g); shown == ShownScreen::shop && shop) {
    screen.Set("shop", DumpShop(*shop));
  } else if (const auto* select = kept.levelSelect.Get(g); shown == ShownScreen::menu && select) {
    screen.Set("areaSelect", DumpSelect(*select));
  }
  if (const auto* t = kept.tutorial.Get(g)) screen.Set("dragHint", t->drag->isVisible);
  // The program in the background: the notice over whatever screen it left.
  const PauseNotice* paused = ShownPauseNotice(g);
  screen.Set("paused", paused != nullptr);
  if (paused) {
    JsonValue notice = JsonValue::Object();
    notice.Set("title", PauseTitle);
    notice.Set("hint", paused->hint->text.value_or(""));
    screen.Set("pauseNotice", notice);
  }
  s.Set("show", screen);

  JsonValue buttons = JsonValue::Array();
  for (const auto& a : g.actors) {
    const auto* b = dynamic_cast<const Button*>(a.get());
    if (!b || b->killed || !b->group || !b->group->IsShown()) continue;
    buttons.Push(Place(g, *b->base, *b->group));
  }
  // The drop button is a plain sprite, not a button widget, but a replay needs its place too.
  if (const DropButton* drop = FirstLive<const DropButton>(g); drop && drop->clip && drop->clip->IsShown()) {
    buttons.Push(Place(g, *drop->clip, *drop->clip));
  }
  s.Set("buttons", buttons);

  // The clipboard screens, the free gift and the progress meter.
  for (const auto& a : g.actors) {
    if (const auto* r = dynamic_cast<const Results*>(a.get()); r && !r->killed) s.Set("results", ResultsPart(*r));
    if (const auto* u = dynamic_cast<const UnlockDialog*>(a.get()); u && !u->killed) {
      JsonValue unlock = JsonValue::Object();
      unlock.Set("item", u->propType ? u->propType->name : std::string());
      unlock.Set("area", u->level != nullptr);
      s.Set("unlockDialog", unlock);
    }
  }
  if (const auto* d = kept.nextDeposit.Get(g)) {
    JsonValue deposit = JsonValue::Object();
    deposit.Set("countdown", d->nextText->text.value_or(""));
    deposit.Set("countdownShown", d->nextText->group->IsShown());
    deposit.Set("buttonShown", d->getFree->group->IsShown());
    // The amount of the gift just taken, while its reward shows.
    const GiftReward* reward = d->reward.Get(g);
    deposit.Set("giftShown", reward && !reward->killed ? JsonValue(static_cast<double>(reward->amount)) : JsonValue());
    // Where the gift's card shows: on the area's thumbnail, or waiting under the coin counter.
    deposit.Set("giftAt", reward && !reward->killed ? JsonValue(reward->atCounter ? "counter" : "thumbnail") : JsonValue());
    s.Set("deposit", deposit);
  }
  if (const auto* p = kept.progress.Get(g)) {
    JsonValue meter = JsonValue::Object();
    meter.Set("shown", p->group->isVisible);
    meter.Set("barOffset", p->bar->x);
    meter.Set("scale", p->group->xScale);
    meter.Set("level", p->level);
    meter.Set("xpTick", p->XpTickShown());
    s.Set("progress", meter);
  }

  JsonValue zibb = JsonValue::Object();
  const Zibb* z = kept.zibb.Get(g);
  zibb.Set("pose", ZibbPoseName(z ? z->pose : ZibbPose::Idle));
  // Where he stands (his feet), and whether he is out of the drop button's way pointing at it.
  zibb.Set("x", z ? z->group->x : 0.0);
  zibb.Set("y", z ? z->group->y : 0.0);
  zibb.Set("pointing", z && z->Pointing());
  // Out of sight while his close-up is up.
  zibb.Set("shown", z && z->group->isVisible);
  s.Set("zibb", zibb);
  // Zibb close up in a story dialog: whether any of him is on the screen, where his feet would
  // stand (below the bottom; less while he bobs talking) and whether he is darkened listening.
  if (const Boss* boss = kept.boss.Get(g)) {
    const ZibbPortrait* close = boss->zibbCloseUp.get();
    JsonValue closeUp = JsonValue::Object();
    closeUp.Set("onScreen", close->OnScreen());
    closeUp.Set("y", close->group->y);
    closeUp.Set("dimmed", close->group->brightness < 1);
    s.Set("zibbCloseUp", closeUp);
  }
  s.Set("flyingCoins", CoinsInFlight(g));

  // What the coin counter shows: the balance less the coins still on their way to it.
  const CoinAmount* counter = kept.coinAmount.Get(g);
  s.Set("coinCounter", counter ? JsonValue(static_cast<double>(counter->shown)) : JsonValue());
}
