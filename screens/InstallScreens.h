#pragma once

struct Game;

/// Connects the screens to the folders below them: the round start's story dialog or shop, the
/// characters that InitSolids makes, the area select and the bridge at an area's start, the drag
/// hint the objects switch off, and the play widgets (InstallPlayWidgets). Called once when the
/// game is set up.
void InstallScreens(Game& g);
/// The play widgets alone: the results screen the frame loop opens, the coin counter and progress
/// meter that InitSolids makes, and the meter the economy tells of paid experience.
void InstallPlayWidgets(Game& g);
