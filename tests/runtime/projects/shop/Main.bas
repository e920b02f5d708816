Attribute VB_Name = "Main"
Option Explicit
Private counter As Long

Sub Main()
    Dim inv As Invoice
    Dim s As StockSummary
    counter = 100
    Stock.Restart
    Set inv = New Invoice
    inv.Customer = "Ann"
    inv.AddLine 10
    inv.AddLine 40
    Debug.Print inv.Customer & " owes " & inv.Total & " for " & linesadded & " lines"
    s.Name = Stock.defaultname
    s.Count = 3
    Debug.Print s.Name & ": " & s.Count & ", level " & Stock.LevelOf(s.Count) & " of " & lvHigh
    If TypeOf inv Is Invoice Then Debug.Print "an Invoice"
    Stock.LinesAdded = 7
    Debug.Print "lines now " & LinesAdded
    Debug.Print "ticks " & Stock.Tick & " " & Tick & ", counter here " & counter
End Sub

Sub Failing()
    Debug.Print "before"
    Debug.Print Mid("abc", 0, 1)
End Sub

Sub Unfinished()
    Debug.Print "starts"
    If LinesAdded > 1000 Then RefreshScreen
    Debug.Print "still running"
    RefreshScreen
    Debug.Print "never printed"
End Sub
