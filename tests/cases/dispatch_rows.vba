DIM a
REDIM a(5)
call Foo
Option Explicit
On Error Resume Next
On Error GoTo 0
GoTo Done ' leave
on error goto Handler
Attribute VB_Name = "Module1"
End If
Else
End Sub
End Type
Next
Loop
Wend
ElseIf x
Case 1
' just a note
.Visible = True
