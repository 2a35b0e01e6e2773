#pragma once
#include "widgets/Button.h"

struct Game;
class DisplayObject;
class Group;

// The clipboard screens of the economy (the results and the unlock dialog) share their frame: a
// group centred on the visible screen in the interface layer with the clipboard picture behind
// everything, and an OK button at the clipboard's lower right: the results' in their panel, the
// unlock dialog's above every layer, so that the dialog covers the results' OK with its own.

/// The screen's group, with the clipboard picture at its centre (null in `clipboard` when the
/// picture cannot be loaded).
Group* NewClipboardGroup(Game& g, DisplayObject*& clipboard);
/// Where a clipboard screen's OK button is drawn.
enum class OkPlace { InPanel, AboveEverything };
/// The OK button of a clipboard screen whose group is `screen`: in that group, or on top of the
/// display at the same place.
Button* NewClipboardOk(Game& g, Group& screen, OkPlace place, ButtonEvent event, Actor* eventData);
