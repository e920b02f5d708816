Rem note
x = 1: Rem note
Remark = 1
x = Rem
