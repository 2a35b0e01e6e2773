#pragma once
// The frame loop and the round's plumbing.
//
// Where Frame, TouchSomethingElse and OnCollision run within a whole frame: steps 3, 2 and 5 of
// the one frame order, Platform::RunFrame (platform/Platform.h). Frame itself runs ten steps in order:
//   1 the clock: one frame more, gtime = ClockAt(frames)
//                            2 audio ramps               3 splash hands slide
//   4 OtherKilled notices    5 Kill and removal of the retired (including those retired meanwhile)
//   6 clear the retired list 7 at most one floating caption (last queued first, 0.1 s apart)
//   8 stop spawning when due 9 open the results when due   10 Tick every actor in order
#include "frame/Game.h"

struct CollisionEvent;
struct TouchEvent;

/// The start-up that follows loading the modules: the six layers, bottom to top. The round state
/// already has its initial values from the Game. The program then loads the save record and shows
/// the splash (main/main.cpp), which lie in the folders above this one.
void StartUp(Game& g);
/// One frame of the game (the per-frame event).
void Frame(Game& g);
/// The game's global touch listener, for a touch that no touched object consumed: every actor's
/// OnTouchSomethingElse, in list order.
void TouchSomethingElse(Game& g, const TouchEvent& ev);
/// A contact that began: body 1's actor first, then body 2's, with the same relative speed.
void OnCollision(Game& g, const CollisionEvent& ev);
/// The objects were dropped: spawning stops 3 s from now and the results open 9 s from now (in
/// the frames after 90 and 270 frames have passed).
void StartRoundTimers(Game& g);
/// An object landed: spawning now stops 2 s from now, whether that is earlier or later than before.
void MoveStopOfSpawning(Game& g);
/// Resets the playing field: round state, every actor's OnResetLevel, the round's objects
/// (clearRound), ambience out.
void FlushLevel(Game& g);
/// Flushes, fades the ambience in, then opens the next story dialog if due, else the shop.
void ResetLevel(Game& g);
/// One-time creation of the persistent widgets, the physics world and the characters.
void InitSolids(Game& g);
