Get #h, 1, buf
Close #.fileNum
s = Input(LOF(h), #h)
Put #1, , v
Input #1, a
Write #1, s ' one line
Seek #f, 1: Lock #f
unlock  #f
Width #1, 80
Close #1
n = Seek(#f) + Loc(#1)
Open p For Binary As #h
