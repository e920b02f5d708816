var éclair; // Long
ßeta = Ωmega + αβγ;
Привет = Мир * 2;
変数 = 値 + "x";
Andé = Notable || Toé;
Modèle = a % b;
größe$ = Left$(s, 1);
var Subé; // Long
var größe; 

if (x == größe) {
  y = 1;
} else if (x == x１) {
  y = 2;
}
