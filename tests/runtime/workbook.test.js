"use strict";
// The workbook model's members as converted macros use them, each on a
// fresh workbook (workbook-fixture.js).
const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { table, error, vba } = require("./cases.js");

const { book, read } = require("./workbook-fixture.js");

table("cells and values", [
  [read('Range("A1").Value'), "Region"],
  [read('Range("a1").value'), "Region"],
  [read('Range("C2").Value + Range("C3").Value'), 35],
  [read('Range("C2") * 2'), 20],
  [read('`${Range("A2")}`'), "North"],
  [read("Cells(3, 1).Value"), "South"],
  [read('Cells(3, "C").Value'), 25],
  [read('Worksheets("Data").Cells(2, 1).Value'), "North"],
  [read('Worksheets("rates").Range("B2").Value'), 3],
  [read('Range(Cells(1, 1), Cells(2, 3)).Address'), "$A$1:$C$2"],
  [read('Union(Range("A1:A3"), Range("B1:B3")).Address'), "$A$1:$B$3"],
  [read('Application.Union(Range("A1:B1"), Range("A2:B2"), Range("A1")).Count'), 4],
  [read('Union(Range("A1"), Range("C3"))'), error(1004)],
  [read('Intersect(Range("A1:C3"), Range("B2:D5")).Address'), "$B$2:$C$3"],
  [read('Intersect(Range("A1"), Range("C3"))'), null],
  [read('Range("A1:C5").Value(3, 2)'), "Ink"],
  [read('UBound(Range("A1:C5").Value, 1) + UBound(Range("A1:C5").Value, 2) * 10'), 35],
  [read('LBound(Range("A1:C5").Value, 2)'), 1],
  [read('Range("A1:C5")(2, 3).Value'), 10],
  [read('Range("A1:C5").Cells(4).Value'), "North"],
  [read('Range("A1:C5").Rows(2).Cells(1, 3).Value'), 10],
  [read('IsEmpty(Range("Z1").Value)'), true],
  [book('Range("E1:F2").Value = Range("A1:B2").Value', 'Range("F2").Value'), "Pens"],
  [book('Range("E1:G2").Value = Array(1, 2, 3)', 'Range("G2").Value'), 3],
  [book('Range("E1:F1").Value = Array(1)', 'Range("F1").Text'), "#N/A"],
  [book('Range("E1:E3").Value = 7', 'WorksheetFunction.Sum(Range("E1:E3"))'), 21],
  [book('Range("E1").Value = "42"', 'Range("E1").Value + 1'), 43],
  [book('Range("E1").Value = "00042x"', 'Range("E1").Value'), "00042x"],
  [book('Range("C2").Value = Empty', 'Range("C2").End(xlDown).Row'), 3],
  [book('Range("E1").Value = DateSerial(2024, 3, 5)', 'Range("E1").NumberFormat'), "m/d/yyyy"],
  [book('Range("E1").Value = DateSerial(2024, 3, 5)', 'Range("E1").Text'), "3/5/2024"],
  [book('Range("E1").Value = DateSerial(2024, 3, 5)', 'Range("E1").Value2'), 45356],
  [book('Range("E1").Value = DateSerial(2024, 3, 5)', 'Year(Range("E1").Value)'), 2024],
]);

table("a range as its value", [
  [read('IsEmpty(Range("Z1"))'), true],
  [read('IsEmpty(Range("A1"))'), false],
  [read('Len(Range("A2")) + Len(Range("Z1"))'), 5],
  [read('UCase(Cells(2, 1))'), "NORTH"],
  [read('Range("Z1") == ""'), true],
  [read('Range("Z1") == 0'), true],
  [read('Range("Z1") + Range("C2")'), 10],
  [read('Range("C3") > Range("C2")'), true],
  [read('CStr(Range("C2")) + "!"'), "10!"],
  [read('TypeName(Range("A1"))'), "Range"],
  [read('TypeName(Range("A1").Value)'), "String"],
  [read("TypeName(ActiveSheet) + TypeName(Worksheets) + TypeName(ThisWorkbook)"), "WorksheetSheetsWorkbook"],
  [read('IsObject(Range("A1"))'), true],
  [read('Range("A1:B2") * 1'), error(13)],
  [read('(() => { const d = new Dictionary; d.Add(Range("A2"), 1); return d.Exists("North"); })()'), true],
  [book('Range("Z1").Value = Range("C2")', 'Range("Z1").Value'), 10],
]);

table("formats", [
  [read('Range("C2").NumberFormat'), "General"],
  [book('Range("C2").NumberFormat = "0.00"', 'Range("C2").Text'), "10.00"],
  [book('Range("E1").Value = 1234567; Range("E1").NumberFormat = "#,##0"', 'Range("E1").Text'), "1,234,567"],
  [book('Range("E1").Value = 0.25; Range("E1").NumberFormat = "0%"', 'Range("E1").Text'), "25%"],
  [book('Range("A1:C1").Font.Bold = True', '[Range("B1").Font.Bold, Range("A2").Font.Bold].join()'), "true,false"],
  [book('Range("A1").Font.Italic = True', 'Range("A1").Font.Italic'), true],
  [book('Range("A1").Font.Color = vbRed', 'Range("A1").Font.Color'), 255],
  [book('Range("A1").Font.Size = 14', 'Range("A1").Font.Size + Range("A2").Font.Size'), 25],
  [book('Range("A1").Interior.Color = RGB(0, 0, 255)', 'Range("A1").Interior.Color'), 16711680],
  [read('Range("A1").Interior.Color'), 16777215],
  [read('Range("A1").ColumnWidth'), 8.43],
  [book('Columns("A").ColumnWidth = 20', 'Range("A5").ColumnWidth'), 20],
  [book('Columns("A:C").AutoFit()', 'Range("A1").ColumnWidth'), 8.43],
  [book('Rows(1).Font.Bold = True', 'Range("C1").Font.Bold'), true],
  [book('Range("A1").HorizontalAlignment = xlCenter; Range("A1").WrapText = True', '[Range("A1").HorizontalAlignment, Range("A1").WrapText, Range("A2").VerticalAlignment].join()'), "-4108,true,-4107"],
  [book('Range("A1").Font.Underline = xlUnderlineStyleSingle; Range("A1").Font.Strikethrough = True', '[Range("A1").Font.Underline, Range("A1").Font.Strikethrough, Range("A2").Font.Underline].join()'), "2,true,-4142"],
  [book('Selection.Font.Name = "Arial"; Selection.Font.Superscript = False; Selection.Font.TintAndShade = 0; Selection.Font.ThemeFont = xlThemeFontNone', 'Range("A1").Font.Name'), "Arial"],
  [book('Range("A1").Interior.Color = 65535; Range("A1").Interior.Pattern = xlNone', 'Range("A1").Interior.Color'), 16777215],
  [book('Range("A1").Interior.Pattern = xlSolid; Range("A1").Interior.Color = 65535; Range("A1").Interior.TintAndShade = 0', 'Range("A1").Interior.Color'), 65535],
]);

table("addresses, moves and regions", [
  [read('Range("A1").Offset(2, 1).Address'), "$B$3"],
  [read('Range("A1").Offset(-1, 0)'), error(1004)],
  [read('Range("B2").Resize(2, 3).Address'), "$B$2:$D$3"],
  [read('Range("B2:C3").Address(False, False)'), "B2:C3"],
  [read('Range("B2:C3").Address()'), "$B$2:$C$3"],
  [read("Rows(3).Address"), "$3:$3"],
  [read('Columns("B:C").Address'), "$B:$C"],
  [read('Range("A2").EntireRow.Address'), "$2:$2"],
  [read('Range("A1:C5").Count'), 15],
  [read('Range("A1:C5").Rows.Count'), 5],
  [read('Range("A1:C5").Columns.Count'), 3],
  [read("Rows.Count"), 1048576],
  [read("Columns.Count"), 16384],
  [read('Range("B2").Row + Range("C7").Column * 10'), 32],
  [read("Cells(Rows.Count, 1).End(xlUp).Row"), 5],
  [read('Range("A1").End(xlDown).Row'), 5],
  [read('Range("A1").End(xlToRight).Column'), 3],
  [read('Range("C5").End(xlToLeft).Address'), "$A$5"],
  [read('Range("A9").End(xlUp).Row'), 5],
  [read('Range("D1").End(xlDown).Row'), 1048576],
  [read('Range("A1").End(xlUp).Row'), 1],
  [read("ActiveSheet.UsedRange.Address"), "$A$1:$C$5"],
  [read('Range("B3").CurrentRegion.Address'), "$A$1:$C$5"],
  [read('Range("E9").CurrentRegion.Address'), "$E$9"],
  [read('Range("Nope")'), error(1004)],
  [book('ThisWorkbook.Names.Add("Amounts", Range("C2:C5"))', 'WorksheetFunction.Sum(Range("Amounts"))'), 80],
  [book('ThisWorkbook.Names.Add("Amounts", Range("C2:C5"))', 'ThisWorkbook.Names("amounts").RefersTo'), "=Data!$C$2:$C$5"],
]);

table("changing cells", [
  [book('Range("C2:C5").ClearContents()', 'WorksheetFunction.Count(Range("C:C"))'), 0],
  [book('Range("C2").Font.Bold = True; Range("C2").ClearContents()', 'Range("C2").Font.Bold'), true],
  [book('Range("C2").Font.Bold = True; Range("C2").Clear()', 'Range("C2").Font.Bold'), false],
  [book('Range("A1:C2").Copy("Destination :=", Worksheets("Rates").Range("D1"))', 'Worksheets("Rates").Range("F2").Value'), 10],
  [book('Range("A1").Font.Bold = True; Range("A1").Copy(Range("E1"))', 'Range("E1").Font.Bold'), true],
  [book('Range("A1:B2").Select(); Selection.Copy(); Range("E1").Select(); ActiveSheet.Paste()', 'Range("F2").Value + Application.CutCopyMode'), "Pens1"],
  [book('Range("C2").Formula = "=C3*2"; Range("C2").Font.Bold = True; Range("C2").Copy(); Range("E2").PasteSpecial("Paste :=", xlPasteValues)',
    '[Range("E2").Value, Range("E2").HasFormula, Range("E2").Font.Bold].join()'), "50,false,false"],
  [book('Range("C2").Font.Bold = True; Range("C2").Copy(); Range("E2").PasteSpecial(xlPasteFormats)', '[IsEmpty(Range("E2")), Range("E2").Font.Bold].join()'), "true,true"],
  [book('Range("A1").Copy(); Application.CutCopyMode = False', 'Range("E1").PasteSpecial()'), error(1004)],
  [book('Range("C2").Formula = "=C3*2"; Range("C2:C3").Cut("Destination :=", Range("D3"))', '[Range("D3").Formula, Range("D3").Value, IsEmpty(Range("C2"))].join()'), "=C3*2,0,true"],
  [book('Range("A2:A3").Cut(); Worksheets("Rates").Paste(Worksheets("Rates").Range("D1"))', '[Worksheets("Rates").Range("D2").Value, IsEmpty(Range("A2"))].join()'), "South,true"],
  [book("Rows(3).Delete()", 'Range("A3").Value'), "North"],
  [book("Rows(3).Delete()", "Cells(Rows.Count, 1).End(xlUp).Row"), 4],
  [book('Rows("2:3").Insert()', 'Range("A4").Value + Range("A2").Text'), "North"],
  [book('Range("A2").EntireRow.Delete()', 'Range("A2").Value'), "South"],
  [book('Range("B2").Delete("Shift :=", xlShiftUp)', 'Range("B2").Value + Range("A2").Value'), "InkNorth"],
  [book('Columns("A").Delete()', 'Range("A1").Value'), "Product"],
  [book('Range("A:B").Delete()', 'Range("A1").Value'), "Amount"],
  [book('Range("B:B").Insert()', 'Range("C1").Value'), "Product"],
  [book('Columns("A").ColumnWidth = 20; Columns("A").Insert()', 'Range("B1").ColumnWidth'), 20],
]);

table("Find and Sort", [
  [read('Range("A1:C5").Find("pens").Address'), "$B$2"],
  [read('Range("A1:C5").Find("Pens", "After :=", Range("B2")).Address'), "$B$5"],
  [read('Range("A1:C5").Find("Pen", "LookAt :=", xlWhole)'), null],
  [read('Range("A1:C5").Find("pens", "MatchCase :=", True)'), null],
  [read('Cells.Find("East").Row'), 5],
  [read('Cells.Find("2", "LookIn :=", xlValues, "LookAt :=", xlPart).Address'), "$C$3"],
  [book('Range("A1:C5").Sort("Key1 :=", Range("C1"), "Order1 :=", xlDescending, "Header :=", xlYes)', '[Range("C2").Value, Range("B2").Value, Range("A1").Value].join()'), "40,Pens,Region"],
  [book('Range("A1:C5").Sort("Key1 :=", Range("A1"), "Order1 :=", xlAscending, "Key2 :=", Range("C1"), "Order2 :=", xlDescending, "Header :=", xlYes)',
    '[Range("A2").Value, Range("C3").Value, Range("C4").Value, Range("A5").Value].join()'), "East,10,5,South"],
  [book('Range("A2:C5").Sort(Range("C2"))', '[Range("C2").Value, Range("C5").Value].join()'), "5,40"],
  [book(`ActiveWorkbook.Worksheets("Data").Sort.SortFields.Clear();
    ActiveWorkbook.Worksheets("Data").Sort.SortFields.Add("Key :=", Range("A2:A5"), "SortOn :=", xlSortOnValues, "Order :=", xlDescending, "DataOption :=", xlSortNormal);
    ActiveWorkbook.Worksheets("Data").Sort.SortFields.Add2("Key :=", Range("C2:C5"), "Order :=", xlAscending);
    ActiveWorkbook.Worksheets("Data").Sort.SetRange(Range("A1:C5"));
    ActiveWorkbook.Worksheets("Data").Sort.Header = xlYes;
    ActiveWorkbook.Worksheets("Data").Sort.MatchCase = False;
    ActiveWorkbook.Worksheets("Data").Sort.Orientation = xlTopToBottom;
    ActiveWorkbook.Worksheets("Data").Sort.Apply()`, '[Range("A2").Value, Range("C3").Value, Range("C4").Value, Range("A5").Value].join()'), "South,5,10,East"],
  [read("ActiveSheet.Sort.Apply()"), error(1004)],
]);

table("For Each, Select and Selection", [
  [read('(() => { let total = 0; for (const cell of Range("C2:C5")) total += cell.Value; return total; })()'), 80],
  [read('(() => { const seen = []; for (const row of Range("A1:C3").Rows) seen.push(row.Row); return seen.join(); })()'), "1,2,3"],
  [read('(() => { let n = 0; for (const cell of Range("A:A")) n++; return n; })()'), 5],
  [read('(() => { let n = 0; for (const column of Columns("A:B")) n++; return n; })()'), 2],
  [book('Range("B2:C3").Select()', "Selection.Address"), "$B$2:$C$3"],
  [book('Range("B2:C3").Select(); Selection.Font.Bold = True', 'Range("C3").Font.Bold'), true],
  [book('Range("B2:C3").Select()', "ActiveCell.Address"), "$B$2"],
  [book('Range("B2").Select(); ActiveCell.Offset(1, 0).Select()', "ActiveCell.Value"), "Ink"],
  [book('Worksheets("Rates").Activate()', 'ActiveSheet.Name + Range("A1").Value'), "RatesPens"],
  [book('Worksheets("Rates").Select()', 'Cells(1, 2).Value'), 1.5],
]);

table("sheets, workbooks and Application", [
  [read("Worksheets(2).Name"), "Rates"],
  [book('ActiveSheet.name = "Main"', 'Worksheets("main").Name'), "Main"],
  [read("Sheets.Count"), 2],
  [read("Worksheets.Count + 1"), 3],
  [read('Worksheets("Nope")'), error(9)],
  [read("Worksheets(3)"), error(9)],
  [read('Worksheets("Rates").Index'), 2],
  [read('(() => { const names = []; for (const ws of Worksheets) names.push(ws.Name); return names.join(); })()'), "Data,Rates"],
  [book("Worksheets.Add()", "[ActiveSheet.Name, Worksheets(1).Name].join()"), "Sheet3,Sheet3"],
  [book('Worksheets.Add("After :=", Worksheets(Worksheets.Count)).Name = "Summary"', "Worksheets(3).Name"), "Summary"],
  [book('Worksheets("Rates").Delete()', "Worksheets.Count"), 1],
  [book('Worksheets("Rates").Delete(); Worksheets("Data").Delete()', ""), error(1004)],
  [read('Worksheets("Rates").Name = "data"'), error(1004)],
  [read("Workbooks.Count"), 1],
  [book("Workbooks.Add()", "[Workbooks.Count, ActiveWorkbook.Name, ThisWorkbook.Name, ActiveSheet.Name].join()"), "2,Book2,Book1,Sheet1"],
  [book("Workbooks.Add()", 'Workbooks("Book1").Worksheets(1).Range("A2").Value'), "North"],
  [read('Workbooks("Nope")'), error(9)],
  [read("ActiveSheet.Parent.Name"), "Book1"],
  [book("Application.ScreenUpdating = False", "Application.ScreenUpdating"), false],
  [book("Application.Calculation = xlCalculationManual", "Application.Calculation"), -4135],
  [book("Application.DisplayAlerts = False; Application.EnableEvents = False", "Application.DisplayAlerts || Application.EnableEvents"), false],
  [book('Application.StatusBar = "Working"', "Application.StatusBar"), "Working"],
  [book('Application.ActiveSheet.Range("A1").Value = 1', "Application.Range(\"A1\").Value"), 1],
]);

table("what the model lacks", [
  [read('Range("A1").PivotTable'), error(438)],
  [read("Application.Foo = 1"), error(438)],
  [read("ActiveSheet.Shapes"), error(438)],
  [read('Range("A1").Font.Strikeout'), error(438)],
  [read("ThisWorkbook.VBProject"), error(438)],
  [read('Range("A1").AddComment("x")'), error(438)],
]);

describe("errors of members the model lacks", () => {
  it("name the object and the member", () => {
    assert.throws(() => (0, eval)(read('Range("A1").PivotTable')),
      (e) => e.message === "Object doesn't support this property or method: Range.PivotTable" && vba.Err.Number === 438);
  });
  it("are VBA's errors, also for a member called", () => {
    assert.throws(() => (0, eval)(read("ActiveSheet.ShowAllData()")), (e) => e instanceof vba.VbaError && e.number === 438 && /Worksheet\.ShowAllData$/.test(e.message));
  });
});
