#pragma once
#include <memory>
#include <optional>
#include <string>

#include "assets/GlyphTable.h"

struct Game;
class Group;

/// How far a space moves the pen: this share of the advance of whatever was drawn before it.
constexpr double TextSpaceShare = 0.6;
/// How far a line break moves the pen down: this many heights of the font's first glyph.
constexpr double TextLineSpacing = 1.15;
/// The advance factor of a text made without one; high-resolution devices add the bonus to any.
constexpr double DefaultTextSpacing = 0.9;
constexpr double HdTextSpacingBonus = 0.05;
/// The token sign drawn for ";": its frame of _Solids, its offset from the pen (base units, times
/// hdmod; the sign's picture is centred on its point) and the share of its width it advances.
constexpr int TokenSignFrame = 17;
constexpr double TokenSignOffsetX = 13;
constexpr double TokenSignOffsetY = 11;
constexpr double TokenSignAdvanceShare = 0.8;

/// The height of a font's first glyph: a text's line height in that font, content units.
double FontLineHeight(const Game& g, const std::string& font);

/// A text drawn glyph by glyph from one of the bitmap fonts of the solids sheet, with an optional
/// font drawn behind it (an outline), line breaks at "*" and line feed, and the token sign for ";".
///
/// Glyphs hang from their pen point and advance by their own trimmed width times `spacing`; a space
/// moves the pen by 0.6 of the advance before it (so a leading space has no width). The group holds
/// a back group (beneath) and a front group, rebuilt by every SetText that changes the text. Not an
/// actor: its holder keeps it, inserts `group` where it belongs and removes it with its own group.
class UICharText {
 public:
  UICharText(Game& game, double x, double y, std::string font, double spacing);

  Game& g;
  /// The anchor in the coordinates of whatever group `group` is put into; read by SetText.
  double x = 0, y = 0;
  /// The font set in front and, if any, the one drawn behind.
  std::string font;
  std::optional<std::string> back;
  /// The advance factor, the high-resolution bonus included.
  double spacing = DefaultTextSpacing;
  /// The text shown (none before the first SetText) and the alignment it was set with.
  std::optional<std::string> text;
  bool centered = false;
  /// Made on top of the display; holds backGroup and frontGroup.
  Group* group = nullptr;
  Group* backGroup = nullptr;
  Group* frontGroup = nullptr;

  /// Draws the text, left-aligned at (x, y) or centred as a block on x. Gives false and leaves the
  /// glyphs alone when the text is the one already shown (whatever the flag), true when redrawn.
  bool SetText(const std::string& newText, bool centred = false);
  /// Changes the front font and, if a text is shown, draws it again with the same alignment (even
  /// when the name is unchanged).
  void SetFont(const std::string& name);
  /// Names the font drawn behind from the next SetText on; draws nothing by itself.
  void SetBack(const std::string& name);

 private:
  void Draw();
};

/// Makes a text widget with an empty group on top of the display; draws nothing yet. `spacing`
/// is given as the rules state it: the high-resolution bonus is added here.
std::unique_ptr<UICharText> NewUICharText(Game& g, double x, double y, const std::string& font,
                                          double spacing = DefaultTextSpacing);
