/*
 * Lays out a string as bitmap glyph sprites, walking a pen over its bytes. SetText and SetFont
 * both end in Draw, which discards the previous sprites and rebuilds them from the stored text,
 * fonts and anchor. Changes to those fields therefore show only at the next Draw, and SetText
 * skips it for an unchanged string.
 */
#include "widgets/UICharText.h"

#include <cmath>

#include "assets/AssetsState.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/ExitCode.h"
#include "platform/Group.h"
#include "platform/Sprite.h"

namespace {
constexpr unsigned char SpaceByte = ' ';
constexpr unsigned char BreakByte = '*';
constexpr unsigned char LineFeedByte = '\n';
constexpr unsigned char TokenByte = ';';

}  // namespace

double FontLineHeight(const Game& g, const std::string& font) {
  const SpriteSheet* sheet = Assets(g).sprites.sf_solids.get();
  const SpriteSet* set = sheet ? sheet->FindSet(font) : nullptr;
  if (!set) throw DataError("sprite sheet solids has no font " + font);
  return sheet->FrameOf(*set, 1).textureRect.h;
}

UICharText::UICharText(Game& game, double x0, double y0, std::string fontName, double spacingGiven)
    : g(game), x(x0), y(y0), font(std::move(fontName)), spacing(spacingGiven) {}

std::unique_ptr<UICharText> NewUICharText(Game& g, double x, double y, const std::string& font, double spacing) {
  auto t = std::make_unique<UICharText>(g, x, y, font, spacing + (g.profile.hd ? HdTextSpacingBonus : 0));
  t->group = g.display.NewGroup();
  return t;
}

bool UICharText::SetText(const std::string& newText, bool centred) {
  if (text && *text == newText) return false;
  text = newText;
  centered = centred;
  Draw();
  return true;
}

void UICharText::SetFont(const std::string& name) {
  font = name;
  if (text) Draw();
}

// SetFont also brings the new back font in, as it redraws even when the text is the same.
void UICharText::SetBack(const std::string& name) { back = name; }

void UICharText::Draw() {
  if (backGroup) backGroup->RemoveSelf();
  if (frontGroup) frontGroup->RemoveSelf();
  // Made before the front group so that it lies beneath it.
  backGroup = g.display.NewGroup(group);
  frontGroup = g.display.NewGroup(group);

  const double hdmod = g.profile.hdmod;
  const double lineHeight = FontLineHeight(g, font);
  double penX = 0, penY = 0, lastAdvance = 0;
  for (const char c : *text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == SpaceByte) {
      // Leaves lastAdvance alone, so consecutive spaces are equally wide: after an advance of 10,
      // each adds 6. A line break keeps it too.
      penX += TextSpaceShare * lastAdvance;
    } else if (byte == BreakByte || byte == LineFeedByte) {
      penY += TextLineSpacing * lineHeight;
      penX = 0;
    } else if (byte == TokenByte) {
      Sprite* sign = CreateSolid(g, TokenSignFrame);
      frontGroup->Insert(sign);
      sign->x = penX + TokenSignOffsetX * hdmod;
      sign->y = penY + TokenSignOffsetY * hdmod;
      lastAdvance = sign->Width() * spacing * TokenSignAdvanceShare;
      penX += lastAdvance;
    } else if (const int frame = GlyphFrameOf(byte)) {
      Sprite* glyph = CreateSolid(g, frame, font);
      frontGroup->Insert(glyph);
      // Only the sprite is rounded down; the pen keeps its fraction, so rounding doesn't build up.
      // Advances of 11.7 put glyphs at 0, 11 and 23.
      glyph->x = std::floor(penX);
      glyph->y = std::floor(penY);
      if (back) {
        Sprite* behind = CreateSolid(g, frame, *back);
        backGroup->Insert(behind);
        behind->x = glyph->x;
        behind->y = glyph->y;
      }
      lastAdvance = glyph->Width() * spacing;
      penX += lastAdvance;
    }
    // Any other byte stands for no glyph: it draws nothing and leaves the pen where it is.
  }

  // Width is known only once the glyphs are in: x 100 and width 60 give 70.
  group->x = centered ? x - group->Width() / 2 : x;
  group->y = y;
}
