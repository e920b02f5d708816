Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim a As Account
    Dim b As Account
    Dim watcher As Auditor
    Dim book As Ledger
    Dim r As Long
    Set a = New Account
    Set b = New Account
    a.Owner = "Ann"
    b.Owner = "Bob"
    Set watcher = New Auditor
    watcher.Watch a
    a.Deposit 100
    b.Deposit 30
    a.Deposit 5
    a.Balance = a.Balance - 20
    Debug.Print a.Owner & " " & a.Balance & ", " & b.Owner & " " & b.Balance
    Debug.Print "changes seen: " & watcher.Changes
    Ledger.Init 7
    Set book = Ledger.Create(2)
    book.Record 0, a
    book.Record 1, b
    Debug.Print "rows: " & book.Rows & ", default rows: " & Ledger.Rows
    For r = 0 To book.Rows - 1
        Debug.Print book.Entry(r, 0) & " | " & book.Entry(r, 1)
    Next r
End Sub
