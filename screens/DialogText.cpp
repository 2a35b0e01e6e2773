#include "screens/DialogText.h"

#include "frame/Game.h"
#include "progression/ProgressionState.h"
#include "screens/ScreensTuning.h"

namespace {
constexpr const char* Silence = ". . . . .";
DialogLine Boss(const char* text) { return {Boss_speaker, text}; }
DialogLine Zibb(const char* text = Silence) { return {Zibb_speaker, text}; }
/// The one dialog whose schedule also counts experience.
constexpr int FirstPraiseDialog = 2;
}  // namespace

const std::array<DialogScript, NumDialogs> DialogText = {{
    // 1: the premise.
    {Boss("Zibb! There you are.\nBusiness at my repair shop\nhas never been this slow."),
     Boss("No crashes, no dents,\nno customers. Careful drivers\nwill be the end of me!"),
     Boss("So here is the plan. You stand\non this bridge over the road\nand drop things on the cars."),
     Zibb("Drop things on cars?\nBoss, that sounds like\na really bad idea..."),
     Boss("Nonsense! A little accident\nnever hurt anybody.\nWell, not much, anyway."),
     Boss("Every wreck gets towed\nstraight to my shop, and\nthe repairs pay in tokens."),
     Boss("Spend the tokens in the shop\non more things to throw.\nBigger things, bigger wrecks!"),
     Boss("Drag what you bought over\nthe road, then hit the button\nand it all falls at once."),
     Boss("Aim for the cars. The more\ndamage, the more tokens\nwe take home."),
     Boss("Now quit standing around\nand get to work!"), Zibb()},
    // 2: praise.
    {Boss("Zibb! Look at that, the lot\nis full of smashed cars!"), Boss("New customers, all of them.\nKeep it up!"),
     Zibb()},
    // 3: the board of nails.
    {Boss("Zibb! I found a board of nails\nout back. It is in the shop now."),
     Boss("Drop it in front of a car\nand pop! Four flat tires."),
     Boss("That stops a car dead,\nright where the next one\ncan run into it."), Zibb()},
    // 4: eggs.
    {Boss("Zibb! We have eggs in the\nshop now. Cheap and messy!"),
     Boss("Do not throw the same thing\nevery time. Mix it up!"),
     Boss("Different objects together\nmake bigger accidents."), Zibb()},
    // 5: the streets.
    {Boss("Zibb! Business is booming,\nand it is all thanks to you."), Zibb(),
     Boss("I think you are ready\nfor something bigger."),
     Boss("I got you a new spot over\nthe streets. More traffic,\nand the cars go faster!"),
     Boss("Hit the Go Back button\nwhile you are shopping\nto pick a new area."), Boss("Then go try out the streets!"),
     Zibb()},
    // 6: grenades.
    {Boss("Zibb! Do not ask me where\nI got these, but grenades\nare in the shop now."),
     Boss("Pull the pin, drop it,\nand watch it bounce."),
     Boss("When it goes off, it does\nall kinds of damage to\nevery car around it."), Boss("Try not to blow up\nthe bridge."),
     Zibb()},
    // 7: City Roads.
    {Boss("Zibb! The shop has never\nbeen this busy. Great work!"), Zibb(), Boss("You have earned a better view."),
     Boss("There is a bridge over\nCity Roads. Six lanes, and\neverybody is in a hurry!"),
     Boss("Use the Go Back button\nwhile you are shopping\nto get there."), Boss("Then show that city\nhow it is done!"),
     Zibb()},
    // 8: anvils.
    {Boss("Zibb! Anvils are in the shop."),
     Boss("They are very heavy. A car\nthat gets one on the roof\nis not going anywhere."),
     Boss("Just do not drop one\non your foot."), Zibb()},
    // 9: the Highway.
    {Boss("Zibb! I had to hire three\nmore mechanics this week!"), Zibb(), Boss("Time to move up again."),
     Boss("The Highway is open to you.\nFast cars, busy lanes,\nand no time to brake!"),
     Boss("Tap the Go Back button\nwhile you are shopping\nand pick the Highway."),
     Boss("Make it a traffic jam\nthey will never forget!"), Zibb()},
    // 10: large bumpers.
    {Boss("Zibb! I bought a load of\nlarge bumpers from an old\npinball arcade."), Boss("They are in the shop now."),
     Boss("A bumper stays where it\nlands, and every car that\nhits it bounces right off!"),
     Boss("Put one where the traffic\nis thickest."), Zibb()},
    // 11: oil containers.
    {Boss("Zibb! The shop has oil\ncontainers now."), Boss("Spill one on the road and\nthe cars lose their grip."),
     Boss("Combine it with other\nobjects, and nobody\nstops in time!"), Zibb()},
    // 12: the Expressway.
    {Boss("Zibb! We are the biggest\nrepair shop in town!"), Zibb(), Boss("There is one road left\nthat we have not tried."),
     Boss("The Expressway! The most\ntraffic and the fastest\ncars of them all."),
     Boss("Use the Go Back button\nwhile you are shopping\nto head over there."),
     Boss("Give it everything\nyou have got!"), Zibb()},
    // 13: the close.
    {Boss("Zibb! We have more customers\nthan ever before."),
     Boss("The lot is full, the\nmechanics are tired, and\nthe money keeps rolling in."),
     Boss("But there is always room\nfor a few more!"), Boss("So stop grinning and\nget back to work!"), Zibb()},
}};

const std::array<int, NumDialogs> DialogMinLevel = {1, 2, 2, 3, 5, 6, 9, 11, 13, 14, 15, 17, 20};

bool DialogDue(const Game& g) {
  const SaveData& s = Progression(g).saveData;
  if (s.currDialog < 1 || s.currDialog > NumDialogs) return false;
  if (s.charlevel >= DialogMinLevel[static_cast<size_t>(s.currDialog - 1)]) return true;
  return s.currDialog == FirstPraiseDialog && s.exp > 0;
}
