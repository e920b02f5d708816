"use strict";
// A fresh workbook for each case of the workbook tests: sheet Data
// (Region, Product, Amount; four rows) and sheet Rates (product and rate),
// Data active, built with the statements converted macros use.
const FIXTURE = `VBA.CloseWorkbooks();
  ActiveSheet.Name = "Data";
  Range("A1:C1").Value = Array("Region", "Product", "Amount");
  Range("A2:C5").Value = [["North", "Pens", 10], ["South", "Ink", 25], ["North", "Paper", 5], ["East", "Pens", 40]];
  Worksheets.Add("After :=", Worksheets("Data")).Name = "Rates";
  Range("A1:B3").Value = [["Pens", 1.5], ["Ink", 3], ["Paper", 0.25]];
  Worksheets("Data").Activate();`;

// Runs statements on the fixture, then gives an expression's value.
const book = (statements, expression) => `(() => { ${FIXTURE} ${statements}; return ${expression}; })()`;
const read = (expression) => book("", expression);

module.exports = { book, read };
