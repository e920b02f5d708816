#include "EditorColours.h"

#include <algorithm>

#include "EditorSetup.h"

namespace {

// The tints of marked lines on a white paper.
const QColor kManualTint(0xff, 0xf0, 0xc8);
const QColor kErrorTint(0xff, 0xd8, 0xd8);
const QColor kLinkedTint(0xe4, 0xec, 0xf8);

QColor mixed(const QColor& a, const QColor& b, double dShareOfB) {
  auto mix = [dShareOfB](int x, int y) { return static_cast<int>(x + (y - x) * dShareOfB + 0.5); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

QColor readableOn(const QPalette& palette, const QColor& colour) {
  if (!isDarkPalette(palette)) return colour;
  // Its hue, its lightness mirrored.
  const float lightness = colour.lightnessF();
  return QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), std::max(0.65f, 1.0f - lightness));
}

bool isDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Text).lightness() > palette.color(QPalette::Base).lightness();
}

QColor tintOn(const QPalette& palette, const QColor& lightTint) {
  if (!isDarkPalette(palette)) return lightTint;
  // What the tint takes away from white, taken from the dark paper instead:
  // a dark shade of the same hue.
  const QColor base = palette.color(QPalette::Base);
  return mixed(base, QColor::fromHsl(lightTint.hslHue(), lightTint.hslSaturation(), 128), 0.3);
}

void applyPalette(QsciScintilla& editor, QsciLexer& lexer, const QPalette& palette) {
  const QColor paper = palette.color(QPalette::Base);
  lexer.setDefaultPaper(paper);
  lexer.setPaper(paper);
  for (int style = 0; style < 128; ++style) {
    if (lexer.description(style).isEmpty()) continue;
    lexer.setColor(readableOn(palette, lexer.defaultColor(style)), style);
  }
  editor.setCaretForegroundColor(palette.color(QPalette::Text));
  editor.setSelectionBackgroundColor(palette.color(QPalette::Highlight));
  editor.setSelectionForegroundColor(palette.color(QPalette::HighlightedText));
  editor.setMarginsBackgroundColor(palette.color(QPalette::Window));
  editor.setMarginsForegroundColor(palette.color(QPalette::PlaceholderText));
  editor.setFoldMarginColors(palette.color(QPalette::Window), palette.color(QPalette::Window));
  editor.setMarkerBackgroundColor(tintOn(palette, kManualTint), kManualLine);
  editor.setMarkerBackgroundColor(tintOn(palette, kErrorTint), kErrorLine);
  editor.setMarkerBackgroundColor(tintOn(palette, kLinkedTint), kLinkedLine);
}
