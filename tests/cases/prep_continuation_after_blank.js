if (x) {
  files_.Add(f_);
}
y = 1;
x = 1; // see a_
y = 2;
x = 1 + 2; // a y
