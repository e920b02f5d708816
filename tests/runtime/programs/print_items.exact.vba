' Debug.Print's separators: "," moves to the next zone of 14 columns, ";"
' adds nothing, and a last ";" keeps the line open for the next Print.
Sub Main()
    Dim total As Long, name As String
    total = 42
    name = "Ann"
    Debug.Print name; " owes"; total
    Debug.Print "Name", "Total"
    Debug.Print name, total
    Debug.Print "a";
    Debug.Print "b";
    Debug.Print
    debug.print -total; "!"
End Sub
