#pragma once
#include <array>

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
constexpr double HandY = 60;                ///< below the visible screen's top
constexpr double SplashZibbInset = 30;      ///< the picture of Zibb from the bottom-right corner

// ---- Main menu and the go-back button ----
/// Corner buttons stand this share of their size in from the visible screen's top-right corner.
constexpr double CornerButtonInset = 0.51;

// ---- Area select ----
constexpr int NumAreas = 5;
constexpr int IconsPerArea = 6;
constexpr int OpenIconsPerArea = 3;  ///< an area's first three objects are its predecessor's last three
constexpr double IconXFirst = 110, IconXLast = 370;  ///< times hdmodx
constexpr double IconY = 70;                          ///< times hdmody
constexpr double AreaTitleY = 230;                    ///< times hdmody
constexpr double AreaLockX = 60, AreaLockY = 30;      ///< the padlock from the thumbnail's centre
constexpr double HdIconLockShift = 2;                 ///< a closed icon's padlock, on hd devices
constexpr double LeftArrowX = 0.2, RightArrowX = 0.8; ///< shares of the content width
constexpr int LockedCaptionFrame = 6;                 ///< of _LevelText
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
constexpr double ShopNameSpacing = 0.85, ShopDescSpacing = 0.83;
constexpr int LockedItemCost = -1;
/// After the shop has gone, the drag hint waits this long before it shows.
constexpr double DragHintDelay = 1;

// ---- Story dialogs and characters ----
constexpr double BubbleXShare = 0.68;  ///< of half the content width
constexpr double TapToContinueDrop = 28;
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
/// Zibb's parts: frames of _ZibbParts.
constexpr int ZibbHeadFrame = 1, ZibbTorsoFrame = 2, ZibbWinceHeadFrame = 3;
/// Seconds after the round's last landing before Zibb, seeing no car hit, winces.
constexpr double WinceDelay = 1;

// ---- Tutorial hint ----
constexpr int DragHintFrame = 6;  ///< of _Text
constexpr double DragHintY = 20;

// Coins flying from a payment to the coin counter (lengths in base units).
constexpr int FlightCoinFrame = 17;  ///< the coin of the solids, without the counter's plate
constexpr int FlightGiftCoins = 10, FlightRowCoins = 4;  ///< coins of the gift, of a bill's row
constexpr int FlightLaunchGap = 2;    ///< frames between two coins leaving
constexpr int FlightFrames = 18;      ///< frames a coin is on its way
constexpr double FlightArc = 40;      ///< base units the middle of a path swoops down
constexpr double FlightFan = 14;      ///< base units the paths fan out to either side
constexpr double FlightScaleFrom = 1.2, FlightScaleTo = 0.9;

// The cars driving along the road of the menu's picture (base units of the picture, 480 across).
constexpr double MenuPictureWidth = 480;
constexpr double MenuRoadUpperY = 264, MenuRoadLowerY = 290;  ///< where the wheels of each lane touch
constexpr double MenuRoadUpperSpeed = 70, MenuRoadLowerSpeed = 52;  ///< base units a second
constexpr double MenuCarMargin = 40;  ///< the loop reaches this far past the visible screen's sides
