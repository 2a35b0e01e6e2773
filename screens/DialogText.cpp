/*
 * Holds the story as plain data and decides when its next piece is due. The small builders Boss
 * and Zibb turn each table entry into a DialogLine, and the scripts and their levels sit in two
 * arrays that share one index, the dialog number less one. DialogDue reads the save record and
 * changes nothing; advancing `currDialog` is left to whoever opens the dialog.
 */
#include "screens/DialogText.h"

#include "frame/Game.h"
#include "progression/ProgressionState.h"
#include "screens/ScreensTuning.h"

namespace {
// Zibb's line when an entry gives him no words; it still takes a bubble and a tap like any other
// line.
constexpr const char* Silence = ". . . . .";
/// A line of the boss's, with his face and Zibb's as he listens; one of Zibb's, the other way round.
DialogLine Boss(const char* text, int boss = BossCalm, int zibb = ZibbGrin) { return {Boss_speaker, text, boss, zibb}; }
// The arguments run in another order than Boss's: Zibb's own face first, then the boss's, and the
// text last because he is mostly silent. Zibb(Uneasy, Grumpy) gives the silent line with
// `zibbFace` 4 and `bossFace` 3. Both faces are plain ints, so swapping them compiles and simply
// shows the wrong pair.
DialogLine Zibb(int zibb, int boss = BossCalm, const char* text = Silence) { return {Zibb_speaker, text, boss, zibb}; }
// The faces, short.
constexpr int Calm = BossCalm, Glee = BossGlee, Grumpy = BossGrumpy, Sly = BossSly;
// These share the values 1 to 4 with the boss's faces above (Worried and Glee are both 2), so only
// the argument's position tells whose face is meant.
constexpr int Grin = ZibbGrin, Worried = ZibbWorried, Surprised = ZibbSurprised, Uneasy = ZibbUneasy;
/// The one dialog whose schedule also counts experience.
constexpr int FirstPraiseDialog = 2;
}  // namespace

// The position in this table is the dialog's number, and save records store that number in
// `currDialog`: inserting or reordering scripts changes what an existing record opens next, and
// DialogMinLevel must move along with it. An entry left out at the end would compile and become an
// empty script, which closes on its first Next. Dialog keeps a pointer to its script rather than a
// copy. Each script ends with a silent line of Zibb's, so the boss's last words are followed by
// one more tap before the shop.
const std::array<DialogScript, NumDialogs> DialogText = {{
    // 1: the premise.
    {Boss("Zibb! There you are.\nBusiness at my repair shop\nhas never been this slow.", Grumpy, Surprised),
     Boss("No crashes, no dents,\nno customers. Careful drivers\nwill be the end of me!", Grumpy, Worried),
     Boss("So here is the plan. You stand\non this bridge over the road\nand drop things on the cars.", Sly, Uneasy),
     Zibb(Worried, Calm, "Drop things on cars?\nBoss, that sounds like\na really bad idea..."),
     Boss("Nonsense! A little accident\nnever hurt anybody.\nWell, not much, anyway.", Sly, Worried),
     Boss("Every wreck gets towed\nstraight to my shop, and\nthe repairs pay in tokens.", Glee, Uneasy),
     Boss("Spend the tokens in the shop\non more things to throw.\nBigger things, bigger wrecks!", Glee, Surprised),
     Boss("Drag what you bought over\nthe road, then hit the button\nand it all falls at once.", Calm, Grin),
     Boss("Aim for the cars. The more\ndamage, the more tokens\nwe take home.", Sly, Grin),
     Boss("Now quit standing around\nand get to work!", Grumpy, Surprised), Zibb(Uneasy, Grumpy)},
    // 2: praise.
    {Boss("Zibb! Look at that, the lot\nis full of smashed cars!", Glee, Grin), Boss("New customers, all of them.\nKeep it up!", Glee, Grin),
     Zibb(Grin, Glee)},
    // 3: the board of nails.
    {Boss("Zibb! I found a board of nails\nout back. It is in the shop now.", Sly, Surprised),
     Boss("Drop it in front of a car\nand pop! Four flat tires.", Glee, Grin),
     Boss("That stops a car dead,\nright where the next one\ncan run into it.", Sly, Uneasy), Zibb(Uneasy, Sly)},
    // 4: eggs.
    {Boss("Zibb! We have eggs in the\nshop now. Cheap and messy!", Glee, Grin),
     Boss("Do not throw the same thing\nevery time. Mix it up!", Grumpy, Uneasy),
     Boss("Different objects together\nmake bigger accidents.", Sly, Grin), Zibb(Grin, Calm)},
    // 5: the streets.
    {Boss("Zibb! Business is booming,\nand it is all thanks to you.", Glee, Grin), Zibb(Grin, Glee),
     Boss("I think you are ready\nfor something bigger.", Sly, Surprised),
     Boss("I got you a new spot over\nthe streets. More traffic,\nand the cars go faster!", Glee, Surprised),
     Boss("Hit the Go Back button\nwhile you are shopping\nto pick a new area.", Calm, Grin), Boss("Then go try out the streets!", Glee, Grin),
     Zibb(Grin, Glee)},
    // 6: grenades.
    {Boss("Zibb! Do not ask me where\nI got these, but grenades\nare in the shop now.", Sly, Worried),
     Boss("Pull the pin, drop it,\nand watch it bounce.", Sly, Uneasy),
     Boss("When it goes off, it does\nall kinds of damage to\nevery car around it.", Glee, Surprised), Boss("Try not to blow up\nthe bridge.", Grumpy, Worried),
     Zibb(Worried, Sly)},
    // 7: City Roads.
    {Boss("Zibb! The shop has never\nbeen this busy. Great work!", Glee, Grin), Zibb(Grin, Glee), Boss("You have earned a better view.", Sly, Surprised),
     Boss("There is a bridge over\nCity Roads. Six lanes, and\neverybody is in a hurry!", Glee, Surprised),
     Boss("Use the Go Back button\nwhile you are shopping\nto get there.", Calm, Grin), Boss("Then show that city\nhow it is done!", Glee, Grin),
     Zibb(Grin, Glee)},
    // 8: anvils.
    {Boss("Zibb! Anvils are in the shop.", Sly, Surprised),
     Boss("They are very heavy. A car\nthat gets one on the roof\nis not going anywhere.", Glee, Worried),
     Boss("Just do not drop one\non your foot.", Grumpy, Worried), Zibb(Worried, Calm)},
    // 9: the Highway.
    {Boss("Zibb! I had to hire three\nmore mechanics this week!", Glee, Surprised), Zibb(Surprised, Glee), Boss("Time to move up again.", Sly, Grin),
     Boss("The Highway is open to you.\nFast cars, busy lanes,\nand no time to brake!", Glee, Surprised),
     Boss("Tap the Go Back button\nwhile you are shopping\nand pick the Highway.", Calm, Grin),
     Boss("Make it a traffic jam\nthey will never forget!", Sly, Grin), Zibb(Grin, Sly)},
    // 10: large bumpers.
    {Boss("Zibb! I bought a load of\nlarge bumpers from an old\npinball arcade.", Sly, Surprised), Boss("They are in the shop now.", Calm, Grin),
     Boss("A bumper stays where it\nlands, and every car that\nhits it bounces right off!", Glee, Surprised),
     Boss("Put one where the traffic\nis thickest.", Sly, Grin), Zibb(Grin, Sly)},
    // 11: oil containers.
    {Boss("Zibb! The shop has oil\ncontainers now.", Sly, Surprised), Boss("Spill one on the road and\nthe cars lose their grip.", Sly, Uneasy),
     Boss("Combine it with other\nobjects, and nobody\nstops in time!", Glee, Worried), Zibb(Uneasy, Sly)},
    // 12: the Expressway.
    {Boss("Zibb! We are the biggest\nrepair shop in town!", Glee, Grin), Zibb(Grin, Glee), Boss("There is one road left\nthat we have not tried.", Sly, Surprised),
     Boss("The Expressway! The most\ntraffic and the fastest\ncars of them all.", Glee, Surprised),
     Boss("Use the Go Back button\nwhile you are shopping\nto head over there.", Calm, Grin),
     Boss("Give it everything\nyou have got!", Glee, Grin), Zibb(Grin, Glee)},
    // 13: the close.
    {Boss("Zibb! We have more customers\nthan ever before.", Glee, Grin),
     Boss("The lot is full, the\nmechanics are tired, and\nthe money keeps rolling in.", Glee, Surprised),
     Boss("But there is always room\nfor a few more!", Sly, Uneasy), Boss("So stop grinning and\nget back to work!", Grumpy, Worried), Zibb(Uneasy, Grumpy)},
}};

// Levels never fall from one dialog to the next, which matters because only the dialog numbered
// `currDialog` is ever tested: a lower level behind a higher one would have to wait for it.
// Dialogs 2 and 3 share level 2, so a level 2 player gets them at two successive checks. The last
// needs 20, the highest level a save record may hold.
const std::array<int, NumDialogs> DialogMinLevel = {1, 2, 2, 3, 5, 6, 9, 11, 13, 14, 15, 17, 20};

const char* BossFaceName(int face) {
  switch (face) {
    case BossGlee:
      return "glee";
    case BossGrumpy:
      return "grumpy";
    case BossSly:
      return "sly";
    // Covers BossCalm and also every value outside the enum, so the result is never null.
    default:
      return "calm";
  }
}

const char* ZibbFaceName(int face) {
  switch (face) {
    case ZibbWorried:
      return "worried";
    case ZibbSurprised:
      return "surprised";
    case ZibbUneasy:
      return "uneasy";
    // Likewise takes in ZibbGrin and unknown values alike.
    default:
      return "grin";
  }
}

// Tests the one dialog that is next in order, so a player who has outgrown several levels still
// sees none skipped: at level 6 with `currDialog` 4, dialog 4 is due now, then 5, then 6, and 7
// waits for level 9.
bool DialogDue(const Game& g) {
  const SaveData& s = Progression(g).saveData;
  // Must come before the table lookup: after the last dialog `currDialog` is 14, which would read
  // one past the end of DialogMinLevel.
  if (s.currDialog < 1 || s.currDialog > NumDialogs) return false;
  if (s.charlevel >= DialogMinLevel[static_cast<size_t>(s.currDialog - 1)]) return true;
  // Reached only when the level is too low. At level 1 with any experience above zero dialog 2 is
  // due already, while dialog 3 still waits for level 2.
  return s.currDialog == FirstPraiseDialog && s.exp > 0;
}
