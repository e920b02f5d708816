// The fonts of the design. Where the machine lacks the design's face, the
// nearest system face in the design's size stands in.
#pragma once

#include <QFont>

QFont windowFont();  // Tahoma 8 pt
QFont buttonFont();  // Tahoma 12 pt, bold
QFont editorFont();  // Courier New 10 pt, in both editors
QFont gutterFont();  // Courier New 8 pt, the line numbers
