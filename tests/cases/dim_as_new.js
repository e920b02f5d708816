var d = new Collection();
var p = new Scripting.Dictionary(); // map
var a = new Collection();
var n; // Long
