// #If VBA7 Then; // <<<!!! Manual modification necessary!
function Foo(x) { // LongPtr
  var _Foo = ""; // Stores return value
  // #Else; // <<<!!! Manual modification necessary!
  // Function Foo(ByVal x As Long) As Long; // <<<!!! Manual modification necessary! // old
  // #End If; // <<<!!! Manual modification necessary!
  _Foo = x;
  return _Foo;
}
