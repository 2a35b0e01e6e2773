#include "progression/ProgressionDump.h"

#include "frame/Game.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Sprite.h"
#include "progression/NextDeposit.h"
#include "progression/Progress.h"
#include "progression/ResultSlot.h"
#include "progression/Results.h"
#include "progression/SaveFile.h"
#include "progression/UnlockDialog.h"
#include "screens/Button.h"
#include "screens/UICharText.h"

namespace {
JsonValue Record(const SaveData& s) {
  JsonValue out;
  std::string error;
  JsonValue::Parse(EncodeSaveData(s), out, error);
  return out;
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
  return o;
}
}  // namespace

void DumpProgression(const Game& g, JsonValue& s) {
  s.Set("saveData", Record(g.saveData));
  s.Set("saveDataLoaded", Record(g.saveDataLoaded));
  JsonValue saves = JsonValue::Object();
  saves.Set("failing", g.savesFailing);
  saves.Set("blocked", g.savesBlocked);
  s.Set("saves", saves);
  for (const auto& a : g.actors) {
    if (const auto* r = dynamic_cast<const Results*>(a.get()); r && !r->killed) s.Set("results", ResultsPart(*r));
    if (const auto* u = dynamic_cast<const UnlockDialog*>(a.get()); u && !u->killed) {
      JsonValue unlock = JsonValue::Object();
      unlock.Set("item", u->propType ? u->propType->name : std::string());
      unlock.Set("area", u->level != nullptr);
      s.Set("unlockDialog", unlock);
    }
  }
  if (const auto* d = static_cast<const NextDeposit*>(g.nextDeposit)) {
    JsonValue deposit = JsonValue::Object();
    deposit.Set("countdown", d->nextText->text.value_or(""));
    deposit.Set("countdownShown", d->nextText->group->IsShown());
    deposit.Set("buttonShown", d->getFree->group->IsShown());
    s.Set("deposit", deposit);
  }
  if (const auto* p = static_cast<const Progress*>(g.progress)) {
    JsonValue meter = JsonValue::Object();
    meter.Set("shown", p->group->isVisible);
    meter.Set("barOffset", p->bar->x);
    meter.Set("scale", p->group->xScale);
    s.Set("progress", meter);
  }
}
