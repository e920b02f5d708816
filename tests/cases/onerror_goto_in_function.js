function SafeDiv(a, b) { // divide
  var _SafeDiv = ""; // Stores return value // divide
  try { // guard
    _SafeDiv = a / b;
    return _SafeDiv;
  } catch(e) { // Handler // report
    Debug.Print("failed"); // report
    _SafeDiv = -1;
  } // done
  return _SafeDiv; // done
} // done
