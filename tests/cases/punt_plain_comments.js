// Option Explicit // old
// Option Explicit
// Attribute VB_Name = "Module1"
// Attribute Item.VB_UserMemId = 0
// Option Base 1; // <<<!!! Manual modification necessary!
// Option Compare Text; // <<<!!! Manual modification necessary!
// option explicit
// OPTION	EXPLICIT
// ATTRIBUTE VB_Description = "Totals" // comment
// Option Private Module; // <<<!!! Manual modification necessary!
// Option Explicit On; // <<<!!! Manual modification necessary!
// Option Compare Database; // <<<!!! Manual modification necessary!
function GetValue() { // Long
  var _GetValue = ""; // Stores return value
  // Attribute Value.VB_UserMemId = 0
  _GetValue = 1;
  return _GetValue;
}
// #If Win64 Then; // <<<!!! Manual modification necessary!
// #Else; // <<<!!! Manual modification necessary!
// Option Explicit; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
