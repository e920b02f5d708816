' Tidies a list of names, builds initials and prints a few string results.
Sub Main()
    Dim raw As String
    Dim names As Variant
    Dim i As Integer
    Dim name As String
    Dim initials As String
    Dim path As String

    raw = "  ada lovelace, alan TURING ,grace hopper  "
    names = Split(Trim(raw), ",")
    Debug.Print "Names: " & (UBound(names) + 1)
    For i = LBound(names) To UBound(names)
        name = StrConv(Trim(names(i)), vbProperCase)
        initials = Left(name, 1) & Mid(name, InStr(name, " ") + 1, 1)
        Debug.Print name, initials, Len(name)
    Next i

    path = "C:\Reports\2024\summary.txt"
    Debug.Print "File:", Mid(path, InStrRev(path, "\") + 1)
    Debug.Print "Folder:", Left(path, InStrRev(path, "\") - 1)
    Debug.Print Replace("2024-01-15", "-", "/")
    Debug.Print UCase(Left("hello", 1)) & LCase(Mid("HELLO", 2))
    Debug.Print StrReverse("stressed"), StrComp("abc", "ABC", vbTextCompare)
    Debug.Print Join(Split("one two three"), "+")
    Debug.Print String(10, "=")
    Debug.Print Format(1234.5, "#,##0.00"), Format(0.075, "0.0%")
    Debug.Print "Chr/Asc: " & Chr(65) & Asc("a")
    Debug.Print Val("42 apples") + 1
    If "Report.xlsx" Like "*.xls?" Then Debug.Print "spreadsheet"
End Sub
