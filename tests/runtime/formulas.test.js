"use strict";
// Formulas as cells work them out when read, and the worksheet functions
// that macros call through WorksheetFunction.
const { table, error } = require("./cases.js");
const { book, read } = require("./workbook-fixture.js");

table("formulas", [
  [book('Range("E1").Value = "=C2*2"', 'Range("E1").Value'), 20],
  [book('Range("E1").Formula = "=C2*2"', 'Range("E1").Formula'), "=C2*2"],
  [book('Range("E1").Formula = "=C2*2"', 'Range("E1").HasFormula'), true],
  [book('Range("E1").Formula = "=C2*2"; Range("C2").Value = 50', 'Range("E1").Value'), 100],
  [read('Range("C2").Formula'), "10"],
  [book('Range("E1").Formula = "=SUM(C2:C5)"', 'Range("E1").Value'), 80],
  [book('Range("E1").Formula = "=AVERAGE(C:C)"', 'Range("E1").Value'), 20],
  [book('Range("E1").Formula = "=IF(C2>5,\\"big\\",\\"small\\")"', 'Range("E1").Value'), "big"],
  [book('Range("E1").Formula = "=VLOOKUP(B3,Rates!A1:B3,2,FALSE)"', 'Range("E1").Value'), 3],
  [book('Range("E1").Formula = "=COUNTIF(A2:A5,\\"North\\")"', 'Range("E1").Value'), 2],
  [book('Range("E1").Formula = "=SUMIF(A:A,\\"North\\",C:C)"', 'Range("E1").Value'), 15],
  [book('Range("E1").Formula = "=A2&\\"-\\"&B2"', 'Range("E1").Value'), "North-Pens"],
  [book('Range("E1").Formula = "=ROUND(2.5,0)+ROUND(-2.5,0)"', 'Range("E1").Value'), 0],
  [book('Range("E1").Formula = "=-C2^2"', 'Range("E1").Value'), 100],
  [book('Range("E1").Formula = "=1+2*3-(1+2)*3"', 'Range("E1").Value'), -2],
  [book('Range("E1").Formula = "=10%"', 'Range("E1").Value'), 0.1],
  [book('Range("E1").Formula = "=\\"a\\"=\\"A\\""', 'Range("E1").Value'), true],
  [book('Range("E1").Formula = "=C2/0"', 'Range("E1").Text'), "#DIV/0!"],
  [book('Range("E1").Formula = "=IFERROR(C2/0,-1)"', 'Range("E1").Value'), -1],
  [book('Range("E1").Formula = "=MEDIAN(C2:C5)"', 'Range("E1").Value'), 17.5],
  [book('Range("E1").Formula = "=NOSUCHFUNCTION(1)"', 'Range("E1").Text'), "#NAME?"],
  [book('ThisWorkbook.Names.Add("Amounts", "=Data!$C$2:$C$5"); Range("E1").Formula = "=SUM(Amounts)*2"', 'Range("E1").Value'), 160],
  [book('Range("D2").Formula = "=$C$2+C2"; Range("D2").Copy("Destination :=", Range("D3"))', 'Range("D3").Formula'), "=$C$2+C3"],
  [book('Range("D2").Formula = "=$C$2+C2"; Range("D2").Copy("Destination :=", Range("D3"))', 'Range("D3").Value'), 35],
]);

table("WorksheetFunction", [
  [read('WorksheetFunction.Sum(Range("C2:C5"))'), 80],
  [read('Application.WorksheetFunction.Sum(1, 2, Array(3, 4))'), 10],
  [read('WorksheetFunction.Average(Range("C2:C5"))'), 20],
  [read('WorksheetFunction.Count(Range("A1:C5"))'), 4],
  [read('WorksheetFunction.CountA(Range("A1:C5"))'), 15],
  [read('WorksheetFunction.Max(Range("C:C"))'), 40],
  [read('WorksheetFunction.Min(Range("C2:C5"))'), 5],
  [read('WorksheetFunction.Match("ink", Range("B2:B5"), 0)'), 2],
  [read('WorksheetFunction.Match("Nope", Range("B2:B5"), 0)'), error(1004)],
  [read('WorksheetFunction.VLookup("Ink", Worksheets("Rates").Range("A1:B3"), 2, False)'), 3],
  [read('WorksheetFunction.VLookup("Nope", Worksheets("Rates").Range("A1:B3"), 2, False)'), error(1004)],
  [read('WorksheetFunction.CountIf(Range("C2:C5"), ">9")'), 3],
  [read('WorksheetFunction.CountIf(Range("B2:B5"), "P*")'), 3],
  [read('WorksheetFunction.SumIf(Range("A2:A5"), "North", Range("C2:C5"))'), 15],
  [read("WorksheetFunction.Round(2.5, 0)"), 3],
  [read("WorksheetFunction.Round(-2.345, 2)"), -2.35],
  [read("WorksheetFunction.sum(1, 2)"), 3],
  [read('IsError(Application.VLookup("Nope", Worksheets("Rates").Range("A1:B3"), 2, False))'), true],
  [read('Application.VLookup("Ink", Worksheets("Rates").Range("A1:B3"), 2, False)'), 3],
  [read('Application.Match("Nope", Range("B2:B5"), 0) == CVErr(xlErrNA)'), true],
  [read("TypeName(CVErr(xlErrNA)) + CStr(IsError(1))"), "ErrorFalse"],
  [book('Range("E1").Value = CVErr(xlErrDiv0)', 'Range("E1").Text'), "#DIV/0!"],
]);

// Formulas on Data!E1 and Rates!C1 that point at Data's amounts.
const pointing = (statements, expression) => book(`Range("E1").Formula = "=SUM(C2:C5)+C5+$C$4";
  Worksheets("Rates").Range("C1").Formula = "=Data!C3*2"; ${statements}`, expression);

table("formulas follow inserted and deleted rows and columns", [
  [pointing("Rows(3).Delete()", 'Range("E1").Formula'), "=SUM(C2:C4)+C4+$C$3"],
  [pointing("Rows(3).Delete()", 'Range("E1").Value'), 100],
  [pointing("Rows(3).Delete()", 'Worksheets("Rates").Range("C1").Formula'), "=Data!#REF!*2"],
  [pointing('Rows("2:3").Insert()', 'Range("E1").Formula'), "=SUM(C4:C7)+C7+$C$6"],
  [pointing('Rows("2:3").Insert()', 'Worksheets("Rates").Range("C1").Formula'), "=Data!C5*2"],
  [pointing('Rows("2:5").Delete()', 'Range("E1").Formula'), "=SUM(#REF!)+#REF!+#REF!"],
  [pointing('Columns("A").Delete()', 'Range("D1").Formula'), "=SUM(B2:B5)+B5+$B$4"],
  [pointing('Worksheets("Rates").Rows(1).Insert()', 'Range("E1").Formula'), "=SUM(C2:C5)+C5+$C$4"],
  [pointing('ThisWorkbook.Names.Add("Amounts", Range("C2:C5")); Rows(2).Delete()', 'ThisWorkbook.Names("Amounts").RefersTo'), "=Data!$C$2:$C$4"],
]);

table("formulas in R1C1 notation", [
  [book('Range("C6").FormulaR1C1 = "=SUM(R[-4]C:R[-1]C)"', 'Range("C6").Formula + " " + Range("C6").Value'), "=SUM(C2:C5) 80"],
  [book('Range("D2:D5").FormulaR1C1 = "=RC[-1]*R1C5"; Range("E1").Value = 2', 'Range("D5").Formula + " " + Range("D5").Value'), "=C5*$E$1 80"],
  [book('Range("D2").FormulaR1C1 = "=IF(RC[-1]>5,\\"RC\\",R[-1]C[-3])"', 'Range("D2").Formula'), '=IF(C2>5,"RC",A1)'],
  [book('Range("D2").FormulaR1C1 = "=ROUND(RC[-1],0)"', 'Range("D2").Value'), 10],
  [book('Range("D2").FormulaR1C1 = "Total"', 'Range("D2").Value'), "Total"],
  [book('Range("D3").Formula = "=SUM(C$2:C2)+$A$1"', 'Range("D3").FormulaR1C1'), "=SUM(R2C[-1]:R[-1]C[-1])+R1C1"],
  [read('Range("A2").FormulaR1C1'), "North"],
]);
