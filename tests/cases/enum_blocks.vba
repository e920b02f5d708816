Public Enum Kind
kNone
kText = 5 ' text
Function
kNext
End Enum
private enum Level ' levels
' lowest first
Low = -1
High = Low + 10
delete
#If Win64 Then
Wide
#Else
Narrow
#End If
Last = High * 2
End Enum ' done
ENUM Shape
kA kB
(x) = 1
kZ: kY
kR = Sqr(4
kQ
end  enum
x = Kind.kText
