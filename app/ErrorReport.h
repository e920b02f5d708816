// What the window tells the user about a failed conversion, and the box it
// is told in.
#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "pelmora/PelmoraException.h"

// The text came from a file whose designer header the upper editor does not
// show; a line of the editor is line + iHeaderLines of the file.
struct TFileOrigin {
  QString sFileName;
  int iHeaderLines = 0;
};

// The message as the error box shows it: a full stop appended when its last
// character has a code greater than that of ".".
QString errorText(const std::string& sMessage);

// The error box's text for a conversion error: the message, with a line it
// quotes cut after its first 200 characters, then the line it points at as
// the upper editor numbers lines (and as the file does, when they differ),
// and for an early end the block left open and where.
QString conversionErrorText(const TPelmoraException& error, const std::optional<TFileOrigin>& origin);

// The same on one line, for the problems list: the message, and for an
// early end the block left open.
QString conversionErrorSummary(const TPelmoraException& error);

// The modal error box: error icon, OK button, the title given.
std::unique_ptr<QMessageBox> makeErrorBox(QWidget* parent, const QString& sTitle,
                                          const QString& sText);
