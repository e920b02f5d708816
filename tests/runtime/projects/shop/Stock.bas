Attribute VB_Name = "Stock"
Option Explicit

Public Enum Level
    lvLow = 1
    lvHigh = 10
End Enum

Public Type StockSummary
    Name As String
    Count As Long
End Type

Public LinesAdded As Long
Public Const TaxRate As Double = 0.25
Private counter As Long

Sub Restart()
    counter = 0
    LinesAdded = 0
End Sub

Public Function Tick() As Long
    counter = counter + 1
    Tick = counter
End Function

Public Function LevelOf(ByVal n As Long) As Level
    If n < 5 Then
        LevelOf = lvLow
    Else
        LevelOf = lvHigh
    End If
End Function

Public Function DefaultName() As String
    DefaultName = "widget"
End Function
