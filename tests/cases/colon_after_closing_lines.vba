If a Then
b = 1
End If: y = 2
Do
Loop Until c: y = 3
With o
End With: y = 5
For i = 1 To 2
For j = 1 To 2
z = 1
Next j: Next i
w = 7
Sub S()
While x < 3
x = x + 1
Wend: y = 4
While x
end while: y = 10
Select Case k
Case 1
End Select: y = 6
Do While a
Loop: Do
Loop While b > 0: y = 7 ' bottom
For Each v In c
Next v: y = 8
For i = 1 To 2
Next: y = 9
If a Then
End If:
If a Then
End If: ' done
With o: .x = 1
End With: With p: .y = 2: End With: z = 3
If a Then
b = 1
End If: End Sub
