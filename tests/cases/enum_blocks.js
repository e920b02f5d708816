var Kind = {}; // Enum
var kNone = Kind.kNone = 0;
var kText = Kind.kText = 5; // text
var Function = Kind.Function = kText + 1;
var kNext = Kind.kNext = Function + 1;
var Level = {}; // Enum // levels
// lowest first
var Low = Level.Low = -1;
var High = Level.High = Low + 10;
var delete_ = Level.delete_ = High + 1;
// #If Win64 Then; // <<<!!! Manual modification necessary!
var Wide = Level.Wide = delete_ + 1;
// #Else; // <<<!!! Manual modification necessary!
// Narrow; // <<<!!! Manual modification necessary!
// #End If; // <<<!!! Manual modification necessary!
var Last = Level.Last = High * 2;
var Shape = {}; // Enum
// kA kB; // <<<!!! Manual modification necessary!
// (x) = 1; // <<<!!! Manual modification necessary!
// kZ: kY; // <<<!!! Manual modification necessary!
// kR = Sqr(4; // <<<!!! Manual modification necessary!
var kQ = Shape.kQ = 0;
x = Kind.kText;
