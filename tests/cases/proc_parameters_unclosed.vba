Sub S(a, b
