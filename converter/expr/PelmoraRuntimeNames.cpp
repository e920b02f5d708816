#include "expr/PelmoraRuntimeNames.h"

#include <string>
#include <unordered_map>

#include "base/PelmoraText.h"

namespace {

// The globals of the runtime, without its own helpers (VbaDate, exp).
constexpr std::string_view kRuntimeNames[] = {
    "Err", "vbObjectError", "True", "False", "Null", "Empty", "Nothing", "CStr", "CInt", "CLng",
    "CByte", "CDbl", "CSng", "CCur", "CBool", "CDate", "CVar", "IsNumeric", "IsEmpty", "IsNull",
    "IsObject", "IsArray", "IsDate", "IsMissing", "TypeName", "VarType", "vbEmpty", "vbNull",
    "vbInteger", "vbLong", "vbSingle", "vbDouble", "vbCurrency", "vbDate", "vbString", "vbObject",
    "vbError", "vbBoolean", "vbVariant", "vbDataObject", "vbDecimal", "vbByte", "vbLongLong",
    "vbArray", "Len", "Left", "Right", "Mid", "InStr", "InStrRev", "Replace", "Split", "Join",
    "Trim", "LTrim", "RTrim", "UCase", "LCase", "Space", "StrComp", "StrReverse", "StrConv",
    "Chr", "ChrW", "Asc", "AscW", "Val", "Str", "Hex", "Oct", "Like", "Format", "vbCrLf", "vbCr",
    "vbLf", "vbNewLine", "vbTab", "vbNullString", "vbNullChar", "vbBack", "vbFormFeed",
    "vbVerticalTab", "vbUpperCase", "vbLowerCase", "vbProperCase", "vbBinaryCompare",
    "vbTextCompare", "vbDatabaseCompare", "Left$", "Right$", "Mid$", "Trim$", "LTrim$", "RTrim$",
    "UCase$", "LCase$", "Space$", "String$", "Chr$", "ChrW$", "Str$", "Hex$", "Oct$", "Format$",
    "Abs", "Int", "Fix", "Round", "Sgn", "Sqr", "Exp", "Log", "Sin", "Cos", "Tan", "Atn",
    "Randomize", "DateSerial", "TimeSerial", "DateAdd", "DateDiff", "DatePart", "DateValue",
    "TimeValue", "Year", "Month", "Day", "Hour", "Minute", "Second", "Weekday", "MonthName",
    "WeekdayName", "vbUseSystemDayOfWeek", "vbSunday", "vbMonday", "vbTuesday", "vbWednesday",
    "vbThursday", "vbFriday", "vbSaturday", "vbUseSystem", "vbFirstJan1", "vbFirstFourDays",
    "vbFirstFullWeek", "vbGeneralDate", "vbLongDate", "vbShortDate", "vbLongTime", "vbShortTime",
    "UBound", "LBound", "Filter", "Erase", "Collection", "Dictionary", "Scripting",
    "CreateObject", "Debug", "MsgBox", "InputBox", "IIf", "Choose", "Switch", "DoEvents",
    "vbOKOnly", "vbOKCancel", "vbAbortRetryIgnore", "vbYesNoCancel", "vbYesNo", "vbRetryCancel",
    "vbCritical", "vbQuestion", "vbExclamation", "vbInformation", "vbDefaultButton1",
    "vbDefaultButton2", "vbDefaultButton3", "vbDefaultButton4", "vbApplicationModal",
    "vbSystemModal", "vbMsgBoxHelpButton", "vbMsgBoxSetForeground", "vbMsgBoxRight",
    "vbMsgBoxRtlReading", "vbOK", "vbCancel", "vbAbort", "vbRetry", "vbIgnore", "vbYes", "vbNo",
    "vbBlack", "vbRed", "vbGreen", "vbYellow", "vbBlue", "vbMagenta", "vbCyan", "vbWhite", "Rnd",
    "Now", "Time", "Timer", "Date$", "Time$", "Array", "String", "Date",
    // Events of class modules; the workbook objects of Excel macros.
    "WithEvents", "RaiseEvent", "Application", "WorksheetFunction", "Range", "RGB", "Union",
    "Intersect", "CVErr", "IsError", "xlErrNull", "xlErrDiv0", "xlErrValue", "xlErrRef",
    "xlErrName", "xlErrNum", "xlErrNA", "xlUp", "xlDown", "xlToLeft", "xlToRight", "xlAscending",
    "xlDescending", "xlYes", "xlNo", "xlGuess", "xlValues", "xlFormulas", "xlWhole", "xlPart",
    "xlByRows", "xlByColumns", "xlNext", "xlPrevious", "xlShiftUp", "xlShiftDown", "xlShiftToLeft",
    "xlShiftToRight", "xlCalculationAutomatic", "xlCalculationManual",
    "xlCalculationSemiautomatic", "xlNone", "xlAutomatic", "xlCenter", "xlLeft", "xlRight",
    "xlPasteValues", "xlPasteFormats", "xlPasteAll", "xlCellTypeLastCell", "xlWorksheet", "xlThin",
    "xlContinuous", "xlGeneral", "xlTop", "xlBottom", "xlUnderlineStyleNone",
    "xlUnderlineStyleSingle", "xlSolid", "xlThemeColorDark1", "xlThemeColorLight1",
    "xlThemeFontMinor", "xlThemeFontNone", "xlCopy", "xlCut", "xlSortOnValues", "xlSortNormal",
    "xlSortTextAsNumbers", "xlTopToBottom", "xlLeftToRight", "xlPinYin", "xlStroke", "Workbooks",
    "ThisWorkbook", "ActiveWorkbook", "ActiveSheet", "ActiveCell", "Selection", "Worksheets",
    "Sheets", "Cells", "Rows", "Columns",
};

}  // namespace

std::string_view runtimeSpelling(std::string_view name) {
  static const auto kIndex = [] {
    std::unordered_map<std::string, std::string_view> index;
    for (const std::string_view spelling : kRuntimeNames) index.emplace(asciiLower(spelling), spelling);
    return index;
  }();
  const auto it = kIndex.find(asciiLower(name));
  return it == kIndex.end() ? std::string_view() : it->second;
}
