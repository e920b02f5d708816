If a Then ' x Else y
y = 1
End If
If b Then c = 1 ' then Else
v = [Sheet1!Then A1] ' Then x
If d Then: e = "Then:" ' Then: f
