var Total; // Long
var Max = 10; 
var G = 1; 
var g2; // String
var cnt; // Long
var Grid = new Array(3);
x = Grid[1];
