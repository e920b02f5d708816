function Préis() {
  größe = 1;
  Modèle = Notée + x;
}
