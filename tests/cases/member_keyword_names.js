if (c.Type == 1) {
  n = x.To;
}

if (f.Type == 1) {
  y = 2;
}
b = x.To(1).Select == 1;
