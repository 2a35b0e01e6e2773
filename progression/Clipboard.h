#pragma once
#include "screens/Button.h"

struct Game;
class DisplayObject;
class Group;

// The clipboard screens of the economy (the results and the unlock dialog) share their frame: a
// group centred on the visible screen in the interface layer with the clipboard picture behind
// everything, and an OK button at the clipboard's lower right, above every layer.

/// The screen's group, with the clipboard picture at its centre (null in `clipboard` when the
/// picture cannot be loaded).
Group* NewClipboardGroup(Game& g, DisplayObject*& clipboard);
/// The OK button of a clipboard screen whose group is `screen`.
Button* NewClipboardOk(Game& g, const Group& screen, ButtonEvent event, Actor* eventData);
