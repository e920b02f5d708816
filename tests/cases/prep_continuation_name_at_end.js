x = 1 + 2;
last = value_;
