// The texts of the status bar.
#pragma once

#include <QString>

// After a conversion: "Converted 1,031 lines in 14 ms · 23 lines need manual
// work · 5 notes · 1,187 lines of JavaScript".
QString conversionSummary(qsizetype iSourceLines, qsizetype iOutputLines, qint64 iMilliseconds,
                          qsizetype iManualLines, qsizetype iNotes);

// After a failed conversion: "Conversion failed at line 12", or without a
// line when none is known.
QString failureSummary(int iSourceLine);

// The cursor of the focused editor, both 1-based: "Line 12, Column 5".
QString cursorText(int iLine, int iColumn);
