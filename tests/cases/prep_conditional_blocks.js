T = function() {};  // Creates an empty class
// #If Win64 Then; // <<<!!! Manual modification necessary!
T.prototype.h; // LongLong
// #Else; // <<<!!! Manual modification necessary!
// h As Long; // <<<!!! Manual modification necessary! // 32-bit
// #End If; // <<<!!! Manual modification necessary!

// #If A Then; // <<<!!! Manual modification necessary!
if (n == 1) {
  // #Else; // <<<!!! Manual modification necessary!
  // Case 2; // <<<!!! Manual modification necessary!
  // #End If; // <<<!!! Manual modification necessary!
  y = 1;
}
for (var i = 1; i <= 2; ++i) {
  // #if B then; // <<<!!! Manual modification necessary!
  x = i;
  // #else; // <<<!!! Manual modification necessary!
  // Next; // <<<!!! Manual modification necessary!
  // #end   if; // <<<!!! Manual modification necessary!
}
