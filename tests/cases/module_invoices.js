// Attribute VB_Name = "Invoices"
// Option Explicit
// Totals and discounts for the invoice sheet.
LineItem = function() {};  // Creates an empty class
LineItem.prototype.Sku; // String
LineItem.prototype.Qty; // Long
LineItem.prototype.Price; // Double
var TAX_RATE = 0.19; 
var gItems = new Array(100);
var gCount; // Long
function Discount(total, customer) { // Double
  var _Discount = ""; // Stores return value
  
  if (total  >=  1000) {
    _Discount = total * 0.1;
  } else if (total >= 500 && total <= 999.99) {
    _Discount = total * 0.05;
  } else {
    _Discount = 0;
  }
  if (customer == "VIP") {
    _Discount = Discount + 25;
  }
  return _Discount;
}
function LoadItems() {
  var r; // Long
  var item = new LineItem();
  gCount = 0;
  // With Worksheets("Items")
  r = 2;
  while (Worksheets("Items").Cells(r, 1).Value != "") {
    gCount = gCount + 1;
    gItems[gCount] = Worksheets("Items").Cells(r, 1).Value;
    r = r + 1;
  }
}
function WriteTotals() {
  var i; // Long
  var total; // Double
  try {
    total = 0;
    for (var i = 1; i <= gCount; ++i) {
      total = total + gItems[i]; // running sum
    }
    // With Worksheets("Summary")
    Worksheets("Summary").Range("B1").Value = total;
    Worksheets("Summary").Range("B2").Value = Discount(total, Worksheets("Summary").Range("A1").Value);
    Worksheets("Summary").Range("B3").Value = (total - Worksheets("Summary").Range("B2").Value) * (1 + TAX_RATE);
    return;
  } catch(e) { // Failed
    MsgBox("Could not write totals: " + Err.Description, vbExclamation);
  }
}
