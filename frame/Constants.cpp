#include "frame/Constants.h"

#include <cmath>

#include "frame/Kinds.h"
#include "frame/MathUtil.h"

Catalogue::Catalogue(double hdmod) {
  ShopItems.resize(NumItems);
  for (int i = 0; i < NumItems; ++i) {
    const KindRow& r = KindOf(i + 1);
    ShopItem& it = ShopItems[static_cast<size_t>(i)];
    it.index = i + 1;
    it.name = r.name;
    it.desc = r.desc;
    it.hasDamage = r.damage >= 0;
    it.damage = r.damage >= 0 ? r.damage : 0;
    it.radius = r.radius * hdmod;
    it.crazeAmb = r.crazeAmb;
    it.crazeHit = r.crazeHit;
  }
  // Prices rise along the unlock walk: all six items of area 1, then the three new ones of each
  // later area, from MinCost to MaxCost in steps rounded to multiples of 5.
  int k = 1;
  for (int a = 1; a <= NumAreas; ++a) {
    for (int p = (a == 1 ? 1 : OpenItemsPerArea + 1); p <= ItemsPerArea; ++p) {
      ShopItem& it = ShopItems[static_cast<size_t>(LevelItems[static_cast<size_t>(a - 1)][static_cast<size_t>(p - 1)] - 1)];
      it.order = k;
      it.cost = 5 * static_cast<int>(std::lround(Lerp(MinCost, MaxCost, (k - 1) / double(NumItems - 1)) / 5));
      ++k;
    }
  }
  OilLineDist = 16 * hdmod;
}
