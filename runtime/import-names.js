// The names for `import { Mid } from`: Node reads the names of a CommonJS
// module from an assignment like this one, which never runs. Keep it in
// step with the families' names (a test compares them). The names VBA reads
// without parentheses (Now, Timer, Rnd …) are left out: imported, they
// would keep the value they had at the import.
0 && (module.exports = {
  True, False, Null, Empty, Nothing, vbCrLf, vbCr, vbLf, vbNewLine, vbTab, vbNullString, vbNullChar,
  vbBack, vbFormFeed, vbVerticalTab, vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel,
  vbYesNo, vbRetryCancel, vbCritical, vbQuestion, vbExclamation, vbInformation, vbDefaultButton1,
  vbDefaultButton2, vbDefaultButton3, vbDefaultButton4, vbApplicationModal, vbSystemModal,
  vbMsgBoxHelpButton, vbMsgBoxSetForeground, vbMsgBoxRight, vbMsgBoxRtlReading, vbOK, vbCancel,
  vbAbort, vbRetry, vbIgnore, vbYes, vbNo, vbBinaryCompare, vbTextCompare, vbDatabaseCompare,
  vbUseSystemDayOfWeek, vbObjectError, vbSunday, vbMonday, vbTuesday, vbWednesday, vbThursday,
  vbFriday, vbSaturday, vbUseSystem, vbFirstJan1, vbFirstFourDays, vbFirstFullWeek, vbGeneralDate,
  vbLongDate, vbShortDate, vbLongTime, vbShortTime, vbUpperCase, vbLowerCase, vbProperCase, vbEmpty,
  vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString, vbObject, vbError,
  vbBoolean, vbVariant, vbDataObject, vbDecimal, vbByte, vbLongLong, vbArray, vbBlack, vbRed,
  vbGreen, vbYellow, vbBlue, vbMagenta, vbCyan, vbWhite, Len, Left, Right, Mid, InStr, InStrRev,
  Replace, Split, Join, Trim, LTrim, RTrim, UCase, LCase, Space, String, StrComp, StrReverse,
  StrConv, Chr, ChrW, Asc, AscW, Val, Str, Hex, Oct, Like, Format, CStr, CInt, CLng, CByte, CDbl,
  CSng, CCur, CBool, CDate, CVar, IsNumeric, IsEmpty, IsNull, IsObject, IsArray, IsDate, IsMissing,
  TypeName, VarType, Abs, Int, Fix, Round, Sgn, Sqr, Exp, exp, Log, Sin, Cos, Tan, Atn, Randomize,
  Date, DateSerial, TimeSerial, DateAdd, DateDiff, DatePart, DateValue, TimeValue, Year, Month, Day,
  Hour, Minute, Second, Weekday, MonthName, WeekdayName, Array, UBound, LBound, Filter, Erase,
  Collection, Dictionary, Scripting, CreateObject, Debug, MsgBox, InputBox, Err, IIf, Choose,
  Switch, DoEvents, VbaDate, VbaError, Left$, Right$, Mid$, Trim$, LTrim$, RTrim$, UCase$, LCase$,
  Space$, String$, Chr$, ChrW$, Str$, Hex$, Oct$, Format$, IntDiv, Mod, Pow, And, Or, Xor, Not, Eqv,
  Imp, Concat, Add, Sub, Mul, Div, Neg, Eq, Ne, Lt, Gt, Le, Ge, DateLiteral, Dim, ReDim, ReDimPreserve,
  Copy, Caught, Missing, ByRef, ByRefAt, ByVal, MidSet, LSet, RSet, Application, WorksheetFunction, Range,
  Union, Intersect,
  RGB, xlUp, xlDown, xlToLeft, xlToRight, xlAscending, xlDescending, xlYes, xlNo, xlGuess, xlValues,
  xlFormulas, xlWhole, xlPart, xlByRows, xlByColumns, xlNext, xlPrevious, xlShiftUp, xlShiftDown,
  xlShiftToLeft, xlShiftToRight, xlCalculationAutomatic, xlCalculationManual, xlCalculationSemiautomatic,
  xlNone, xlAutomatic, xlCenter, xlLeft, xlRight, xlPasteValues, xlPasteFormats, xlPasteAll,
  xlCellTypeLastCell, xlWorksheet, xlThin, xlContinuous, xlGeneral, xlTop, xlBottom, xlUnderlineStyleNone,
  xlUnderlineStyleSingle, xlSolid, xlThemeColorDark1, xlThemeColorLight1, xlThemeFontMinor, xlThemeFontNone,
  xlCopy, xlCut, CloseWorkbooks, OpenWorkbookFile,
  OpenWorkbookBytes, SaveWorkbookFile, WorkbookBytes, UseXlsxLibrary, WorkbookSnapshot, VBA,
});
