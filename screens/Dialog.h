#pragma once
#include <memory>

#include "frame/Actor.h"
#include "screens/DialogText.h"
#include "widgets/UICharText.h"

struct Game;
class Group;
class Sprite;
class UICharText;
struct TouchEvent;

/// A story dialog between the boss and Zibb: one line at a time in the speaker's bubble, each of
/// the two with the face the line gives him, the speaker bobbing and the listener darkened; a tap
/// on the bubble shows the next line, and the tap after the last sends the boss away and opens the
/// shop. While it is open the go-back button stays hidden, so a dialog is read to its end.
class Dialog : public Actor {
 public:
  Dialog(Game& game, const DialogScript& lines) : g(game), dialog(&lines) {}
  ~Dialog() override;

  Game& g;
  const DialogScript* dialog;
  int number = 0;      ///< which of the thirteen
  int currIndex = 0;   ///< the line shown, from 1; 0 before the first
  Group* group = nullptr;  ///< in layerUI
  Sprite* bubble1 = nullptr;  ///< Zibb's bubble
  Sprite* bubble2 = nullptr;  ///< the boss's bubble
  Sprite* tapToContinue = nullptr;
  std::unique_ptr<UICharText> text;
  double animSpasm = 0;

  /// The next line, or the end after the last.
  void Next();
  /// The boss sinks, the dialog retires, the shop opens.
  void Done();
  /// The bubbles' wobble after each line.
  void Tick() override;
  void Kill() override;
  /// The boss and Zibb back to their own faces, neither talking nor listening.
  void StopActing();
  /// The bubble's touch handler: the "began" phase moves on.
  bool DialogClick(const TouchEvent& ev);
  /// How many text lines a line's text has: one more than its line breaks.
  static int TextLines(const std::string& text);
};

/// Opens dialog `number` (1 to 13): the boss rises and the first line shows.
Dialog* NewDialog(Game& g, int number);
/// The round start's story step: when the dialog numbered `currDialog` is due, opens it, advances
/// `currDialog` and saves the record (a dialog counts as seen once it opens), and gives true.
bool OpenDueDialog(Game& g);
