#pragma once

struct Game;

/// Connects the screens to the frame loop and the area loader: the round start's story dialog or
/// shop, the characters that InitSolids makes, the area select and the bridge at an area's start,
/// and the splash's touch for the area shortcut. Called once when the game is set up.
void InstallScreens(Game& g);
