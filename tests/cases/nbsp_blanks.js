function Go() {
  x = "a b"; //  c
}
if (a) {
  b = Range("A 1");
}
s = t + " ";
// note here
n = x; //  
