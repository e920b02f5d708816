// #Const DEV = 1; // <<<!!! Manual modification necessary!
// #If DEV Then; // <<<!!! Manual modification necessary!
x = 1;
// #ElseIf Mac Then; // <<<!!! Manual modification necessary!
// x = 2; // <<<!!! Manual modification necessary!
// #Else; // <<<!!! Manual modification necessary!
// x = 3; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
