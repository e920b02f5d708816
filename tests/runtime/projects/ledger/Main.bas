Attribute VB_Name = "Main"
Option Explicit

Public Sub Main()
    Dim a(1 To 4) As Long
    Dim i As Long, j As Long
    a(1) = 40: a(2) = 10: a(3) = 30: a(4) = 20
    For i = 1 To 3
        For j = i + 1 To 4
            If a(j) < a(i) Then SwapLongs a(i), a(j)
        Next j
    Next i
    Debug.Print a(1) & " " & a(2) & " " & a(3) & " " & a(4)

    Dim first As Long, second As Long
    first = 1: second = 2
    Util.SwapLongs first, second
    Debug.Print first & " " & second
    Call Util.SwapLongs(first, second)
    Debug.Print first & " " & second

    Dim share As Long, leftover As Long
    SplitAmount 100, 7, share, leftover
    Debug.Print share & " each, " & leftover & " left"
    Util.SplitAmount parts:=3, total:=50, leftover:=leftover, share:=share
    Debug.Print share & " each, " & leftover & " left"

    Dim lo As Long, hi As Long
    lo = 9: hi = 4
    Order lo, hi
    Debug.Print lo & " to " & hi
    hi = 2
    SortPair lo, hi
    Debug.Print lo & " to " & hi

    Debug.Print Describe(5)
    Debug.Print Util.Describe(6, "fee")
    Debug.Print Describe(7, , "late")
    Debug.Print Util.Describe(note:="paid", amount:=8)

    Dim n As Long
    Bump n
    Util.Bump n, 5
    Bump by:=10, counter:=n
    Debug.Print "n = " & n

    Dim t As New Tally
    t.AddTwice
    Debug.Print "tally " & t.Count
End Sub

' Hands its parameters on to another module's procedure, named with it.
Private Sub SortPair(lo As Long, hi As Long)
    If lo > hi Then Util.SwapLongs lo, hi
End Sub
