Attribute VB_Name = "Util"
Option Explicit

' Helpers the ledger calls from its main module.

Public Sub SwapLongs(x As Long, y As Long)
    Dim t As Long
    t = x
    x = y
    y = t
End Sub

Public Sub SplitAmount(ByVal total As Long, ByVal parts As Long, share As Long, leftover As Long)
    share = total \ parts
    leftover = total - share * parts
End Sub

' Hands its parameters on to SwapLongs, so it assigns them too.
Public Sub Order(lo As Long, hi As Long)
    If lo > hi Then SwapLongs lo, hi
End Sub

Public Function Describe(amount As Long, Optional label As String = "amount", Optional note As Variant) As String
    Dim text As String
    text = label & "=" & amount
    If IsMissing(note) Then
        Describe = text
    Else
        Describe = text & " (" & note & ")"
    End If
End Function

Public Sub Bump(counter As Long, Optional ByVal by As Long = 1)
    counter = counter + by
End Sub
