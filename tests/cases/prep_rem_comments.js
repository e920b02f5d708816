// note
x = 1; // note
// note
Remark = 1;
x = Rem;
