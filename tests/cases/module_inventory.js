// Simple inventory bookkeeping
Money = function() {};  // Creates an empty class
Money.prototype.Amount; // Double
Money.prototype.Currency; // String
StockItem = function() {};  // Creates an empty class
StockItem.prototype.Code; // String
StockItem.prototype.Cost = new Money();
StockItem.prototype.Stock; // 
StockItem.prototype.Reorder; // 
var gStock = new Array();
var gSize; // Integer
function Grow(extra) {
  gSize = gSize + extra;
}
function Restock(/*ByRef*/item, qty) {
  var m; // Integer
  if (qty <= 0) {
    return;
  }
  for (var m = 12; m >= 1; m += -3) {
    item.Stock(m) = item.Stock(m) + qty / 4;
  }
  while (1) {
    qty = qty - 1;
    Grow(1);
    if (!(qty > 0))
      break;
  }
}
function Valuation() { // Double
  var _Valuation = ""; // Stores return value
  var i; // Integer
  var total; // Double
  // On Error Resume Next; // <<<!!! Manual modification necessary!
  for (var i = 0; i <= gSize - 1; ++i) {
    // With gStock[i]
    
    if (gStock[i].Cost.Amount  <  0) {
      gStock[i].Reorder = True;
    } else if (gStock[i].Cost.Amount == 0) {
    } else {
      total = total + gStock[i].Cost.Amount;
    }
  }
  _Valuation = total;
  return _Valuation;
}
