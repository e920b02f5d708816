var x; // Integer
var s; 
var Pi = 3.14; 
var a; // Integer
var b; // String
var c = new Collection();
var s; // String*10
var n = 5; // Integer
var a = new Array(10);
var b = new Array(5);
var a = new Array(10);
var b = new Array(7);
var q = new Array(5);
var k = new Array(1,2,3); 
var a = new Array(10);
var n; 
x = a[1] + b[2] + q[3] + k[0];
n(1) = 2;
