#include "screens/Shop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "objects/ObjectsState.h"
#include "objects/Prop.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "progression/ProgressionState.h"
#include "frame/MathUtil.h"
#include "screens/ScreensState.h"
#include "widgets/CoinAmount.h"
#include "screens/GoBackToLevelSelect.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Tutorial.h"
#include "widgets/Button.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

namespace {
const char* const PriceFont = "_TahomaBold18Blue";
const char* const DearPriceFont = "_TahomaBold18Red";
const char* const DescFont = "_TahomaBold14Dark";

// Clamped so that a level outside 1 to NumAreas still gives a valid table index: level 0 gives 0.
int AreaIndex(const Game& g) { return std::clamp(g.CurrentLevel, 1, NumAreas) - 1; }
}  // namespace

Shop::~Shop() = default;

Shop* NewShop(Game& g) {
  Shop* s = NewActor<Shop>(g, g);
  Screens(g).shop = s;
  Screens(g).Open(ShownScreen::shop);
  if (auto* back = Screens(g).goBackToLevelSelect.Get(g)) back->Show();
  const double hdmod = g.profile.hdmod;
  s->group = g.display.NewGroup(g.layerUI);
  s->group->x = g.profile.W / 2;
  s->group->y = g.profile.H * ShopCentreY;
  s->clipboard = NewPicture(g, "clipboard" + g.profile.hdStr + ".png", s->group);
  s->title = CreateSolid(g, ShopTitleFrame);
  s->group->Insert(s->title);
  PlaceCentre(*s->title, ShopTitleX * hdmod, ShopTitleY * hdmod);

  s->buy = NewButton(g, "_BuyButton", [s](Actor*) { TouchBuyButton(*s); }, s);
  s->buy->group->x = g.profile.W / 2 + BuyButtonX * hdmod;
  s->buy->group->y = g.profile.H / 2 + BuyButtonY * hdmod;
  s->buy->group->isVisible = false;

  const int area = AreaIndex(g);
  const int unlocked = GetNumUnlockedItemsForThisLevel(g, area + 1);
  for (int i = 0; i < IconsPerArea; ++i) {
    const bool open = i < OpenIconsPerArea || i - OpenIconsPerArea < unlocked;
    s->NewShopItem(open ? LevelItems[static_cast<size_t>(area)][static_cast<size_t>(i)] : -1);
  }

  s->name = NewUICharText(g, ShopTextLeft * hdmod, ShopNameY * hdmod, PriceFont, ShopNameSpacing);
  s->cost = NewUICharText(g, 0, ShopNameY * hdmod, PriceFont, ShopNameSpacing);
  s->desc = NewUICharText(g, ShopTextLeft * hdmod, ShopDescY * hdmod, DescFont, ShopDescSpacing);
  s->cannotAfford = NewUICharText(g, 0, ShopShortfallY * hdmod, DescFont, ShopNameSpacing);
  for (UICharText* t : {s->name.get(), s->cost.get(), s->desc.get(), s->cannotAfford.get()}) s->group->Insert(t->group);
  s->cost->SetText("");
  s->name->SetText("");
  s->desc->SetText("");
  s->cannotAfford->group->isVisible = false;
  s->dollar = CreateSolid(g, TokenSignPictureFrame);
  s->group->Insert(s->dollar);
  s->dollar->isVisible = false;

  s->numChecks = ShopNumChecks[static_cast<size_t>(area)];
  for (int i = 1; i <= s->numChecks; ++i) {
    Sprite* box = CreateSolid(g, CheckEmptyFrame);
    s->group->Insert(box);
    box->x = (CheckX0 - CheckStep * (i - 1)) * hdmod;
    box->y = CheckY * hdmod;
    s->checks.push_back(box);
  }

  s->selections.clear();
  s->done = false;
  s->selectTime = 0;
  s->select = CreateSolid(g, TileHighlightFrame);
  s->group->Insert(s->select);
  s->select->isVisible = false;
  s->moneySpent = 0;
  return s;
}

void Shop::NewShopItem(int id) {
  // The number of tiles made so far picks the place, so the call order decides the layout, and
  // there can be no more tiles than places in ShopLoc.
  const TilePlace& at = ShopLoc[items.size()];
  const double hdmod = g.profile.hdmod;
  const double x = at.x * hdmod * (g.profile.hd ? HdTileXShare : 1);
  items.push_back(::NewShopItem(g, x, at.y * hdmod, id, *this));
}

void Shop::Setup(const TileRecord& record, const ShopItemTile& tile) {
  // Keeps a pointer into the tile, not a copy of its record, so the tile has to live as long as it
  // is the chosen one.
  currItem = &record;
  name->SetText(record.name);
  if (record.cost > 0) {
    cost->SetText(std::to_string(record.cost));
    dollar->isVisible = true;
  } else {
    cost->SetText("");
    dollar->isVisible = false;
  }
  desc->SetText(record.desc);
  select->isVisible = true;
  select->x = tile.group->x;
  select->y = tile.group->y;
  selectTime = 0;
}

bool Shop::BuyShown() const {
  // The price test keeps out locked tiles, whose cost is not above 0.
  return currItem && currItem->cost > 0 && CanAfford(g, currItem->cost) && !done;
}

void Shop::Tick() {
  const double hdmod = g.profile.hdmod;
  if (buy) buy->group->isVisible = BuyShown();
  if (currItem) {
    const bool affordable = CanAfford(g, currItem->cost);
    const std::string font = affordable ? PriceFont : DearPriceFont;
    if (cost->font != font) cost->SetFont(font);
    cannotAfford->group->isVisible = !affordable;
    // Right-aligned to its edge, unless the name reaches that far: then just after the name. The
    // token sign follows the price.
    const double nameEnd = name->group->x + name->group->Width() + ShopPriceGap * hdmod;
    cost->group->x = std::max(ShopPriceRight * hdmod - cost->group->Width(), nameEnd);
    PlaceLeftMiddle(*dollar, cost->group->x + cost->group->Width() + ShopTokenGap * hdmod,
                    cost->y + cost->group->Height() / 2);
  }
  // A box just ticked pops from large to its size.
  for (auto& [box, age] : checkPops) {
    const double u = std::min(1.0, static_cast<double>(++age) / CheckPopFrames);
    box->xScale = box->yScale = Lerp(CheckPopScale, 1.0, u * (2 - u));
  }
  std::erase_if(checkPops, [](const auto& p) { return p.second >= CheckPopFrames; });
  // The coins paid, from the counter's coin down into the tile, shrinking with the shop.
  const CoinAmount* counter = Screens(g).coinAmount.Get(g);
  for (SpentCoin& c : spent) {
    const int t = c.age++ - c.order * SpendGap;
    c.sprite->isVisible = counter && t >= 0 && t < SpendFrames;
    if (!c.sprite->isVisible) continue;
    // The counter's coin in the shop's coordinates (the shop only moves and scales).
    double sx = 0, sy = 0;
    counter->CoinPlace(sx, sy);
    sx = (sx - group->x) / group->xScale;
    sy = (sy - group->y) / group->yScale;
    const double u = static_cast<double>(t + 1) / SpendFrames;
    const double e = u * u * (3 - 2 * u);
    const double bow = std::sin(u * 3.14159265358979323846);
    c.sprite->x = Lerp(sx, c.x, e) + (c.order % 3 - 1) * SpendFan * bow * hdmod;
    c.sprite->y = Lerp(sy, c.y, e) + SpendArc * bow * hdmod;
    c.sprite->SetFrame(FlightSpinOrder[(static_cast<size_t>(t / FlightSpinFrameGap) + static_cast<size_t>(c.order)) % std::size(FlightSpinOrder)]);
  }
  std::erase_if(spent, [](const SpentCoin& c) {
    if (c.age - c.order * SpendGap < SpendFrames) return false;
    c.sprite->RemoveSelf();
    return true;
  });
  selectTime += HighlightPulseRate * dt;
  select->xScale = select->yScale = 1 - std::fabs(std::sin(selectTime)) * HighlightPulseDepth;
  if (done) {
    const double scale = group->xScale - ShopShrinkRate * dt;
    if (scale < ShopMinScale) {
      group->xScale = group->yScale = ShopMinScale;
      if (auto* tutorial = Screens(g).tutorial.Get(g)) {
        // A tray the player has already emptied during the shrink needs no hint: the objects
        // switched it off then, and the drop button is up.
        const bool waiting = std::any_of(Objects(g).props.begin(), Objects(g).props.end(), [](const Prop* p) { return !p->ready; });
        tutorial->SetShouldShow(g.CurrentLevel == 1 && waiting);
        tutorial->nextShowDrag = TimeAfter(g.gtime, DragHintDelay);
      }
      KillActor(g, this);
    } else {
      group->xScale = group->yScale = scale;
    }
  }
  if (currItem && cannotAfford->group->isVisible) {
    cannotAfford->SetText("(You need " + std::to_string(currItem->cost - Progression(g).saveData.coins) + " tokens)", true);
  }
}

void TouchBuyButton(Shop& s) {
  const int bought = static_cast<int>(s.selections.size());
  // A shop closed by the way back may still have its button under a finger until the next frame.
  if (s.killed || s.done || !s.currItem || !s.currItem->row || bought >= s.numChecks) return;
  // The button's visibility follows the balance only once a frame: a second finger on it in the
  // same frame must not buy what the first one already took the coins for.
  if (!CanAfford(s.g, s.currItem->cost)) return;
  Sprite* box = s.checks[static_cast<size_t>(s.numChecks - bought - 1)];
  box->SetFrame(CheckTickedFrame);
  s.checkPops.push_back({box, 0});
  // The tile bought reacts, and the coins paid go out of the counter into it.
  for (ShopItemTile* t : s.items) {
    if (&t->typeObj != s.currItem) continue;
    t->Bought();
    s.PayInto(*t);
  }
  SoundBank& snd = Assets(s.g).sound;
  const SoundRef* buySounds[] = {&snd.snd_buy1, &snd.snd_buy2, &snd.snd_buy3, &snd.snd_buy4, &snd.snd_buy5};
  PlaySound(s.g, *buySounds[std::min(bought, 4)]);
  s.selections.push_back(s.currItem->row);
  SpendMoney(s.g, s.currItem->cost);
  s.moneySpent += s.currItem->cost;
  if (static_cast<int>(s.selections.size()) == s.numChecks) {
    s.done = true;
    s.Finish();
  }
}

void Shop::PayInto(const ShopItemTile& tile) {
  for (int i = 0; i < SpendCoins; ++i) {
    SpentCoin c;
    c.sprite = CreateText(g, 1, FlightCoinSet);
    c.sprite->isVisible = false;
    group->Insert(c.sprite);  // over the clipboard and its tiles
    c.order = i;
    c.x = tile.group->x;
    c.y = tile.group->y;
    spent.push_back(c);
  }
}

void Shop::Finish() {
  // Buying the same object twice leaves two entries and makes two props. No row is null here, as
  // TouchBuyButton turns locked tiles away.
  for (const ShopItem* row : selections) NewProp(g, *row);
}

void Shop::OnGoToMM() { KillActor(g, this); }

void Shop::Kill() {
  for (ShopItemTile* t : items) KillActor(g, t);
  items.clear();
  // A shop left through the way back goes only at the next frame; a round started from the menu
  // before then has its own shop, which keeps the way back.
  const bool open = Screens(g).shop.Get(g) == this;
  // It shows until it is finalized, also while it shrinks away in its last frame.
  if (group) {
    group->RemoveSelf();
    Screens(g).Close(ShownScreen::shop);
  }
  group = nullptr;
  if (buy) KillActor(g, buy);
  buy = nullptr;
  for (SpentCoin& c : spent) c.sprite->RemoveSelf();
  spent.clear();
  auto* back = Screens(g).goBackToLevelSelect.Get(g);
  if (open && back) back->Hide();
}
