#include "DesignFonts.h"

#include <QFontDatabase>

namespace {

QFont designFont(const char* sFamily, QFontDatabase::SystemFont fallback, int iPointSize,
                 bool bBold = false) {
  QFont font = QFontDatabase::hasFamily(sFamily) ? QFont(sFamily)
                                                 : QFontDatabase::systemFont(fallback);
  font.setPointSize(iPointSize);
  font.setBold(bBold);
  return font;
}

}  // namespace

QFont windowFont() { return designFont("Tahoma", QFontDatabase::GeneralFont, 8); }
QFont buttonFont() { return designFont("Tahoma", QFontDatabase::GeneralFont, 12, true); }
QFont editorFont() { return designFont("Courier New", QFontDatabase::FixedFont, 10); }
QFont gutterFont() { return designFont("Courier New", QFontDatabase::FixedFont, 8); }
