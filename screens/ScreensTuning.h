#pragma once
#include <array>

#include "frame/Constants.h"

// The screens' tuning values beside the catalogue's (frame/Constants.h). Lengths are base units of
// the 480 × 320 layout, multiplied by hdmod (or hdmodx, hdmody where said) where they are placed.

// ---- Splash ----
/// The splash and menu backgrounds are this much wider than the visible screen (scale added).
constexpr double BackgroundExtraScale = 0.1;
/// The half-resolution pictures of the splash are drawn at this scale on the 4.2 profile.
constexpr double RetinaPictureScale = 2;
constexpr int SplashCaptionFrame = 4;       ///< of _Text
constexpr double SplashCaptionRise = 20;    ///< above the content area's bottom
/// Each hand starts this share of its width outside its edge of the screen and ends as far inside.
constexpr double HandSlideShare = 0.4;
/// How long the hands take to slide in, from the start of the game.
constexpr double HandSlideSeconds = 0.4;
constexpr double HandY = 60;                ///< below the visible screen's top
constexpr double SplashZibbInset = 30;      ///< the picture of Zibb from the bottom-right corner

// ---- Main menu and the go-back button ----
/// Corner buttons stand this share of their size in from the visible screen's top-right corner.
constexpr double CornerButtonInset = 0.51;

// ---- Area select ----
constexpr int IconsPerArea = ItemsPerArea;
constexpr int OpenIconsPerArea = OpenItemsPerArea;
constexpr double IconXFirst = 110, IconXLast = 370;  ///< times hdmodx
constexpr double IconY = 70;                          ///< times hdmody
/// The ribbon with the area's name: its middle this far above the thumbnail's lower edge (times
/// hdmod).
constexpr double AreaRibbonRise = 24;
constexpr double AreaLockX = 58, AreaLockY = -34;     ///< the padlock from the thumbnail's centre
constexpr double HdIconLockShift = 2;                 ///< a closed icon's padlock, on hd devices
constexpr double LeftArrowX = 0.2, RightArrowX = 0.8; ///< shares of the content width
constexpr int LockedCaptionFrame = 6;                 ///< of _LevelText
/// The LOCKED stamp: its middle this far above the thumbnail's (times hdmod), its scale and tilt
/// (degrees).
constexpr double LockedStampRise = 8, LockedStampScale = 0.8, LockedStampTurn = -8;
/// The sign of a closed area ("Reach LV n"): the line's scale and spacing, and the sign's margin
/// round it (times hdmod).
constexpr double OpensAtScale = 1.1, OpensAtSpacing = 0.9, OpensAtMargin = 6;
/// The start button's centre from the visible screen's bottom, as a share of the button's height.
constexpr double StartButtonRise = 0.6;
/// The one-shot wobble of the area thumbnail and the speech bubbles.
constexpr double WobbleAmplitude = 0.03, WobbleRate = 20;

// ---- Shop ----
constexpr double ShopCentreY = 0.475;  ///< share of the content height
constexpr int ShopTitleFrame = 16, TokenSignPictureFrame = 17, TileBaseFrame = 9;
constexpr int CheckEmptyFrame = 29, CheckTickedFrame = 30, TileHighlightFrame = 31;
struct TilePlace {
  double x, y;
};
/// The six tiles from the shop's centre: the upper row, then the lower row.
constexpr std::array<TilePlace, 6> ShopLoc = {{{-62, -36}, {-2, -36}, {58, -36}, {-62, 14}, {-2, 14}, {58, 14}}};
constexpr double HdTileXShare = 0.9;  ///< tile x is also multiplied by this on hd devices
/// How many objects a round takes in areas 1 to 5.
constexpr std::array<int, 5> ShopNumChecks = {2, 3, 4, 5, 5};
/// Check box i stands at x = CheckX0 − CheckStep × (i − 1): box 1 is the rightmost.
constexpr double CheckX0 = 80, CheckStep = 20, CheckY = -80;
constexpr double ShopTitleX = -68, ShopTitleY = -84;
constexpr double ShopPriceRight = 65;  ///< the price's right edge from the shop's centre
constexpr double ShopTextLeft = -110;  ///< name and description, at the paper's left edge
constexpr double ShopNameY = 40, ShopDescY = 61, ShopShortfallY = 116;
/// The least gap between the name and the price: a long name pushes the price to the right.
constexpr double ShopPriceGap = 7;
constexpr double ShopTokenGap = 2;     ///< between the price and the token sign after it
/// The buy button, from the content area's centre (it does not shrink with the shop).
constexpr double BuyButtonX = 62, BuyButtonY = 130;
constexpr double HighlightPulseRate = 4, HighlightPulseDepth = 0.1;
constexpr double ShopShrinkRate = 1.5, ShopMinScale = 0.05;
/// A purchase on its tile: the object's picture is pressed to TilePressScale and springs back past
/// its size to TilePopScale over TilePressFrames and TilePopFrames; a big tick pops up on the tile
/// (TickPopFrames, to TickPopScale) and fades after TickStayFrames over TickFadeFrames; the badge
/// with the number bought, at the tile's upper right (BadgeX, BadgeY, times hdmod), pops from
/// BadgePopScale; the check box ticked pops from CheckPopScale over CheckPopFrames.
constexpr double TilePressScale = 0.8, TilePopScale = 1.08;
constexpr int TilePressFrames = 3, TilePopFrames = 7;
constexpr double TickPopScale = 1.3;
constexpr int TickPopFrames = 5, TickStayFrames = 14, TickFadeFrames = 8;
constexpr double BadgeX = 20, BadgeY = -19, BadgePopScale = 1.7;
constexpr int BadgePopFrames = 6;
constexpr double CheckPopScale = 1.9;
constexpr int CheckPopFrames = 7;
constexpr double ShopNameSpacing = 0.85, ShopDescSpacing = 0.83;
constexpr int LockedItemCost = -1;
/// After the shop has gone, the drag hint waits this long before it shows.
constexpr double DragHintDelay = 1;

// ---- Story dialogs and characters ----
constexpr double BubbleXShare = 0.68;  ///< of half the content width
constexpr double TapToContinueDrop = 29;
/// A line's text stands this far above the bubbles' point, plus so much per text line.
constexpr double DialogTextRaise = 20, DialogTextRaisePerLine = 4;
constexpr double DialogSpacing = 0.8;
constexpr int Boss_speaker = 1, Zibb_speaker = 2;
constexpr double BossX = 30;             ///< from the visible screen's left edge
constexpr double BossShownDrop = 30;     ///< the group below the visible screen's bottom, shown
constexpr double BossHiddenDrop = 180;   ///< and hidden
constexpr double BossSlideRate = 1.5;    ///< of the slide parameter per second
constexpr double BridgeHiddenOffset = 110;
constexpr double BridgeSlideSpeed = 200;  ///< per second
/// The bridge group's y above the visible screen's bottom, on hd devices and otherwise.
constexpr double BridgeRiseHd = 280, BridgeRise = 230;
constexpr int BridgeColumns = 9;
constexpr double BridgeColumnWidth = 80;
constexpr double BridgeMiddleX = 5, BridgeMiddleY = -9, BridgeTopY = -28;  ///< from a column's base
/// Zibb's feet below the bridge group's origin, on hd devices and otherwise: the bridge's base line
/// lies there too, so that Zibb stands on it on every screen.
constexpr double ZibbStandHd = 270, ZibbStand = 220;
constexpr double ZibbX = 70;  ///< right of the middle of the visible screen's width
/// In a story dialog the one talking bobs this high (base units, times hdmod) at this rate
/// (radians a second), and the one listening is drawn at this brightness.
constexpr double TalkBobHeight = 2.5, TalkBobRate = 9, ListenerBrightness = 0.78;
/// Zibb's close-up in a story dialog: drawn this many times his size on the bridge (the detail its
/// pictures are drawn in), its feet this far left of the visible screen's right edge and below its
/// bottom, shown and hidden.
constexpr double ZibbPortraitScale = 2.2, ZibbPortraitX = 62, ZibbPortraitShownDrop = 22, ZibbPortraitHiddenDrop = 200;
/// Its parts: frames of _ZibbPortrait.
constexpr int ZibbPortraitTorsoFrame = 1, ZibbPortraitHeadFrame = 2;
/// Zibb's parts: frames of _ZibbParts.
constexpr int ZibbHeadFrame = 1, ZibbTorsoFrame = 2, ZibbWinceHeadFrame = 3;
/// His acting bodies: frames of _ZibbBody.
constexpr int ZibbCheerBody = 1, ZibbPointBody = 2, ZibbWinceBody = 3;
/// Seconds after the round's last landing before Zibb, seeing no car hit, winces: as its misses
/// pop up.
constexpr double WinceDelay = 0.3;
/// His wince plays each of its keyframes for this many frames: long enough to be seen.
constexpr int ZibbWinceHold = 2;
/// While he winces his head shakes no this much of the way it would alone: his hands hold it.
constexpr double ZibbWinceShake = 0.4;
/// An explosion whose point lies within ZibbFlinchReach (base units, times hdmod) of the height
/// he stands at, anywhere along the bridge, makes him flinch for ZibbFlinchFrames frames: he
/// jumps ZibbFlinchHop up with his hands to his head, leaning ZibbFlinchLean degrees away from it.
constexpr double ZibbFlinchReach = 70;
constexpr int ZibbFlinchFrames = 21;
constexpr double ZibbFlinchHop = 7, ZibbFlinchLean = 9;
/// While the drop button is up Zibb runs this far left, across the empty tray's side of the
/// bridge, in ZibbStepFrames frames with little hops, ducking under the button as he passes it;
/// there he turns round and points at it, clear of it and of the level meter on his right. He runs
/// back once it has gone.
constexpr double ZibbStepAside = 172;
constexpr int ZibbStepFrames = 14;
constexpr double ZibbStepHop = 3;
/// How low he ducks (his height's share) and over which share of the run he is down: from
/// ZibbDuckFrom to ZibbDuckTo, easing down and up over ZibbDuckEase either side.
constexpr double ZibbDuckDepth = 0.5, ZibbDuckFrom = 0.07, ZibbDuckTo = 0.66, ZibbDuckEase = 0.07;
/// Where the cap sits and the sweat drop shows, from the head's point, base units.
constexpr double ZibbCapX = -6.5, ZibbCapY = -16.85;
constexpr double ZibbSweatX = 18, ZibbSweatY = -23.85;
constexpr double ZibbSweatSlide = 4;
/// His hands on his head, from the point of his acting body.
constexpr double ZibbHandsX = -22.05, ZibbHandsY = -30.35;  ///< how far the drop runs down while he winces

// ---- Tutorial hint ----
constexpr int DragHintFrame = 6;  ///< of _Text
constexpr double DragHintY = 20;

// ---- The progress meter ----

/// Where the meter sits: left of the visible screen's right edge (times hdmodx) and above its
/// bottom edge (times hdmody).
constexpr double ProgressFromRight = 63, ProgressFromBottom = 15;
/// On the menu of a screen less tall than this (pixels over hdmod) the meter stands beside the area's
/// thumbnail, this far below the middle between the item icons and the arrows (times hdmody).
constexpr double ProgressMenuPavementFrom = 340, ProgressMenuDrop = 4;
/// The meter's resting scale, the scale a pulse grows it to, and how fast it shrinks back (scale
/// per second).
constexpr double ProgressScale = 0.75, ProgressPulseScale = 0.78, ProgressShrinkRate = 0.5;
/// How far the bar slides: this far left of the meter's centre when empty, as far right when full
/// (base units, times hdmodx).
constexpr double ProgressBarTravel = 70;
/// Where the next-unlock picture sits: right of the meter's centre (times hdmodx) and above it
/// (times hdmody), in the meter's own units.
constexpr double NextUnlockPicX = 54, NextUnlockPicAbove = 14;
/// The level badge's middle left of the meter's centre (times hdmodx) and above it (times
/// hdmody), in the meter's own units; the top of its number below the badge's middle (times hdmod,
/// at the badge's own size) and the number's spacing.
constexpr double ProgressBadgeX = 78, ProgressBadgeRise = 10;
constexpr double ProgressLevelTextY = -8, ProgressLevelSpacing = 0.85;
/// The highlight: one run along the fill every period, each run this long (seconds), and none
/// over a fill shorter than this share.
constexpr double ProgressGlintPeriod = 2.5, ProgressGlintRun = 0.9, ProgressGlintLeast = 0.04;
/// "+XP": how long it shows (seconds), where it starts above the meter's centre and how far it
/// rises (meter units, times hdmody).
constexpr double ProgressXpTickSeconds = 0.9, ProgressXpTickFrom = 30, ProgressXpTickRise = 16;
/// Seconds the meter takes to fade out when the shop opens, and back in when it has gone.
constexpr double ProgressShopFadeSeconds = 0.2;
/// The room "+XP" keeps from the screen's right edge (base units, times hdmodx).
constexpr double ProgressXpTickMargin = 4;
/// The meter's pictures: frames of _Solids.
constexpr int ProgressBaseFrame = 32, ProgressBarFrame = 33;
/// The next unlock's picture: the round base's width, and the room an item's picture or an area's
/// thumbnail has on it (base units, before the meter's own scale).
constexpr double NextUnlockBaseSize = 45, NextUnlockItemSize = 37, NextUnlockAreaSize = 47;

// ---- The clipboard screens: the unlock dialog and the results (base units, times hdmod, from
// the clipboard's centre) ----

/// The widest a heading may be on the clipboard's paper; a wider one is scaled down to fit.
constexpr double ClipboardHeadingMaxWidth = 220;
/// The middle of the unlock dialog's heading.
constexpr double UnlockHeadingY = -94;
/// An area's thumbnail and title.
constexpr double UnlockThumbnailY = -18, UnlockAreaTitleY = 52;
/// An item's tile, and the left edge and tops of its name and its description.
constexpr double UnlockTileY = -36, UnlockTextLeft = -100, UnlockNameTop = 14, UnlockDescTop = 42;
/// The item's picture is drawn this much larger than in the shop, on its tile grown to hold it.
constexpr double UnlockItemScale = 2, UnlockTileScale = 1.5;
/// The sunburst behind an item and behind an area's thumbnail, and how far it turns a frame
/// (degrees).
constexpr double UnlockItemSunburstScale = 1.5, UnlockAreaSunburstScale = 1.34, UnlockSunburstTurn = 0.8;
/// The frames the heading takes to bounce in.
constexpr int UnlockTitleFrames = 14;
/// The rainbow stars of an unlock: speed, life factor and count.
constexpr double UnlockStarSpeed = 100, UnlockStarLife = 3;
constexpr int UnlockStarCount = 14;
/// The ring of stars that circles the unlock for as long as the dialog shows: how many, its half
/// width and height beyond the picture (base units, times hdmod), and how fast it turns (radians a
/// frame).
constexpr int UnlockRingStars = 12;
constexpr double UnlockRingPadX = 22, UnlockRingPadY = 12, UnlockRingTurn = 0.02;
/// How far the item's picture bobs (base units, times hdmod) and how fast (radians per second of
/// game time).
constexpr double UnlockBobHeight = 2.5, UnlockRockRate = 5;
/// The headings: frames of _Text.
constexpr int UnlockItemHeadingFrame = 1, UnlockAreaHeadingFrame = 5;
/// The name and description texts' advance factors.
constexpr double UnlockNameSpacing = 0.85, UnlockDescSpacing = 0.83;

// ---- The free gift ----

/// Where the gift's widget sits: right of the coin counter, from the visible screen's top-left
/// corner (base units, times hdmod); its countdown's anchor within it, like the coin counter's.
constexpr double DepositX = 112, DepositY = 16;
constexpr double DepositTextX = 0, DepositTextY = -12;
constexpr double DepositSpacing = 0.84;
/// The button's left edge, just right of where the countdown starts, and the height of its middle:
/// low enough for the whole button to lie on the screen.
constexpr double DepositButtonX = 2, DepositButtonY = 2;

// ---- The results: when things show and where ----

/// When things show, in seconds after the screen opened: row i at i times the row delay, the total
/// and the OK button, then the new-best badge after the total.
constexpr double ResultRowDelay = 0.4, ResultTotalDelay = 4, ResultBestDelay = 0.5;
/// The clipboard's pictures (frames of _Solids): title, car, the rows' small token sign and the
/// total's token sign.
constexpr int ResultTitleFrame = 12, ResultCarFrame = 13, ResultRowSignFrame = 15, ResultTotalSignFrame = 17;
/// The NEW BEST! badge: a rubber stamp in red ink, a set of its own, drawn large enough that its
/// lettering reads at arm's length on the smallest phone.
constexpr const char* ResultBestSet = "_NewBest";
/// The layout on the clipboard (base units, times hdmod, from its centre): the title's top-left
/// and the car's top-right corners, the rows' left edge, the first row's middle and the step down to
/// each next row, the common right edge of the amounts (from the rows' left edge), the gap before
/// the token signs, the total's distance below the last row, and the badge's middle.
constexpr double ResultTitleLeft = -108, ResultTitleTop = -118, ResultCarRight = 110, ResultCarTop = -122;
constexpr double ResultRowsLeft = -98, ResultFirstRowY = -70, ResultRowStep = 17, ResultAmountRight = 168;
constexpr double ResultRowNameX = 4, ResultSignGap = 2, ResultTotalBelow = 20;
constexpr double ResultBestX = -54, ResultBestY = 124;
/// The stamp's landing, in frames from when it shows: it drops from ResultStampFrom times its size
/// to a little under it by ResultStampHitFrames, faded in on the way, and settles by
/// ResultStampSettleFrames; it lands at ResultStampTurn degrees past its own slant and turns back.
/// On the hit the sparks fly out from round the stamp's edge (an oval ResultSparkFromX by
/// ResultSparkFromY from its middle) ResultSparkReach units further (times hdmod) over
/// ResultSparkFrames, and the bill jolts down ResultStampJolt units for ResultStampJoltFrames.
/// While an unlock dialog covers the bill the stamp waits at the top of its drop, and lands once it
/// has gone.
constexpr double ResultStampFrom = 2.6, ResultStampUnder = 0.9, ResultStampTurn = -10;
constexpr int ResultStampHitFrames = 6, ResultStampSettleFrames = 10;
constexpr int ResultSparks = 12;
constexpr double ResultSparkFromX = 76, ResultSparkFromY = 22, ResultSparkReach = 36;
constexpr int ResultSparkFrames = 14;
constexpr double ResultStampJolt = 3;
constexpr int ResultStampJoltFrames = 3;
inline constexpr const char* ResultSparkSet = "_BestSpark";
/// A row as it shows: its line lit to ResultRowFlash times its brightness and fading back, its
/// texts sliding in ResultRowSlide units (times hdmod) from the right, over ResultRowPopFrames. The
/// total pops in from ResultTotalPopScale over ResultTotalPopFrames.
constexpr double ResultRowFlash = 1.35, ResultRowSlide = 10;
constexpr int ResultRowPopFrames = 6;
constexpr double ResultTotalPopScale = 1.35;
constexpr int ResultTotalPopFrames = 8;
/// The texts' advance factors.
constexpr double ResultNameSpacing = 0.85, ResultAmountSpacing = 0.8, ResultTotalSpacing = 0.85;

// ---- Pause notice ----
/// The frozen picture behind the notice is darkened by black at this opacity.
constexpr double PauseShadeAlpha = 0.66;
/// The panel's top below the visible screen's top, and the middle of the hint below the panel's
/// middle (times hdmod).
constexpr double PausePanelTop = 14, PauseHintDrop = 24;
constexpr double PauseTextSpacing = 0.9;
/// Zibb's head on the panel: its point this far right of the panel's left edge and below its
/// middle (times hdmod), its scale and tilt (degrees).
constexpr double PauseZibbX = -13, PauseZibbY = 4, PauseZibbScale = 1.25, PauseZibbTurn = -8;

/// The notice that progress is not being saved: its badge's right edge this far from the
/// screen's right edge (times hdmodx) and its top this far below the top edge (times hdmody),
/// under the corner buttons; the badge's radius (base units, times hdmod).
constexpr double SaveNoticeFromRight = 2, SaveNoticeFromTop = 44, SaveNoticeBadgeRadius = 16;
/// On the splash its top this far below the screen's top edge (base units), between the hands.
constexpr double SaveNoticeFromTopOnSplash = 8;
inline constexpr const char* SaveNoticeFont = "_TahomaBold14";
inline constexpr const char* SaveNoticeBackFont = "_TahomaBold14Outline";
constexpr double SaveNoticeSpacing = 0.9;
constexpr double SaveNoticeScale = 0.9;
constexpr double SaveNoticeMargin = 5;  ///< the plate reaches this far past the lines (times hdmod)
/// Seconds the line shows whole, and seconds it takes to fold into the badge.
constexpr double SaveNoticeLineSeconds = 4, SaveNoticeFoldSeconds = 0.3;
/// The badge's pop when the notice comes up: its length (seconds) and how much it grows.
constexpr double SaveNoticePopSeconds = 0.3, SaveNoticePopGrowth = 0.25;
// Coins flying from a payment to the coin counter (lengths in base units).
inline constexpr const char* FlightCoinSet = "_SpinCoin";  ///< a coin turning, of the text sheet
constexpr int FlightSpinFrameGap = 2;  ///< frames a picture
constexpr int FlightGiftCoins = 10, FlightRowCoins = 4;  ///< coins of the gift, of a bill's row
constexpr int FlightLaunchGap = 2;    ///< frames between two coins leaving
constexpr int FlightFrames = 18;      ///< frames a coin is on its way
/// The order of the flying coin's pictures: its face, tilted one way, its face, tilted the other.
inline constexpr int FlightSpinOrder[] = {1, 2, 1, 6};
/// The way around a panel: base units it keeps from the panel's sides, a coin's half size, how far
/// below the counter it turns up into the coin, the corners' radius, base units a frame on average,
/// and how briskly it starts (the share of the mean speed).
constexpr double AroundMargin = 16, AroundCoinHalf = 10, AroundDip = 44, AroundCorner = 18;
constexpr double AroundSpeed = 20, AroundEaseStart = 0.45;
constexpr double FlightArc = 40;      ///< base units the middle of a path swoops down
constexpr double FlightFan = 14;      ///< base units the paths fan out to either side
/// Coins paid out in the shop: how many go to the tile bought, the frames between two leaving, the
/// frames each takes, and how far (base units) their paths swoop down and fan out.
constexpr int SpendCoins = 3, SpendGap = 2, SpendFrames = 10;
constexpr double SpendArc = 30, SpendFan = 10;

// ---- The free gift's reward ----
/// The card with the gift's amount on it, its middle from the screen's middle (times hdmod): on the
/// upper half of the area's thumbnail, under the area select's icons and above the area's name.
constexpr double GiftCardX = 0, GiftCardY = -26;
/// The burst behind the card: its scale at rest and how far it turns a frame (degrees); the frames
/// the card takes to pop up, stays before its coins are all in, and fades.
constexpr double GiftBurstScale = 0.85, GiftBurstTurn = 1.2;
constexpr int GiftPopFrames = 6, GiftFadeFrames = 10, GiftLingerFrames = 8;
/// When another screen opens under it before its coins are all in (a round started at once), the
/// card moves to a place under the coin counter (from the visible screen's top-left corner, times
/// hdmod) at GiftTagScale, with the amount in the counter's lettering, and waits there for the
/// last coin: it goes with the coins, clear of what the new screen shows.
constexpr double GiftTagX = 66, GiftTagY = 40, GiftTagScale = 0.62;
/// The coins leave from just above the card's top edge, this far below its middle (above it:
/// negative), one every so many frames; they fan out from GiftFanLeft to GiftFanRight across (units
/// a frame) and up by GiftFanLift and a little more for every other coin, fall back under
/// GiftFanGravity (units a frame a frame) with GiftFanDrag on their sideways speed, and bounce on
/// the card, GiftFanFloor below its middle, keeping GiftFanBounce of their speed.
constexpr double GiftCoinsDrop = -34;
constexpr int GiftLaunchGap = 2;
constexpr double GiftFanLeft = -7, GiftFanRight = 5, GiftFanLift = 8, GiftFanLiftStep = 0.6;
constexpr double GiftFanGravity = 1.3, GiftFanDrag = 0.9, GiftFanFloor = -34, GiftFanBounce = 0.45;
/// Frames a coin hops before it turns to the counter, and frames it takes from there; its speed
/// along the way starts at this share of its average and grows.
constexpr int GiftHopFrames = 12, GiftHomeFrames = 15;
constexpr double GiftHomeEaseStart = 0.35;

// The cars driving along the road of the menu's picture (base units of the picture, 480 across).
constexpr double MenuPictureWidth = 480;
constexpr double MenuRoadUpperY = 264, MenuRoadLowerY = 290;  ///< where the wheels of each lane touch
constexpr double MenuRoadUpperSpeed = 70, MenuRoadLowerSpeed = 52;  ///< base units a second
constexpr double MenuCarMargin = 40;  ///< the loop reaches this far past the visible screen's sides
