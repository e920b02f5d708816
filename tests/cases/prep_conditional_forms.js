// #End If; // <<<!!! Manual modification necessary!
// #Else; // <<<!!! Manual modification necessary!
x = 1;
// #If A Then; // <<<!!! Manual modification necessary!
// #If B Then; // <<<!!! Manual modification necessary!
a = 1;
// #Else; // <<<!!! Manual modification necessary!
// Set b = c; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
if (a) {
  b = 1;
}
// #Else; // <<<!!! Manual modification necessary! // other
// If a Then b = 2; // <<<!!! Manual modification necessary!
// ; // <<<!!! Manual modification necessary! // note
// #If C Then; // <<<!!! Manual modification necessary!
// d = 1; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
// #If Mac Then; // <<<!!! Manual modification necessary!
e = 1;
// #End	If; // <<<!!! Manual modification necessary!
// #IfDef == 1; // <<<!!! Manual modification necessary!
