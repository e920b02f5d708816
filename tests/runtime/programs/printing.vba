' Prints a small schedule: dates, numbers, booleans and print zones.
Sub Main()
    Dim start As Date
    Dim d As Date
    Dim i As Integer
    Dim answer As Integer

    start = DateSerial(2024, 1, 29)
    Debug.Print "Start", start, Weekday(start), WeekdayName(Weekday(start))
    For i = 0 To 2
        d = DateAdd("m", i, start)
        Debug.Print i, d, Format(d, "ddd, mmm d"), Day(d)
    Next i
    Debug.Print "Days in February:", Day(DateSerial(2024, 3, 0))
    Debug.Print "Sundays until March 31:", DateDiff("ww", start, DateSerial(2024, 3, 31))
    Debug.Print 1 < 2, 1 > 2, Null, IsNull(Null)
    Debug.Print -5, 3.25, 1E+20, 0.1 + 0.2
    Debug.Print
    Debug.Print TypeName(start), TypeName(1.5), TypeName("x"), TypeName(True)
    answer = MsgBox("Continue?", vbYesNo + vbQuestion, "Schedule")
    Debug.Print "Answer:", answer = vbYes
    Debug.Print Format(TimeSerial(14, 5, 0), "h:mm AM/PM"), Format(start, "yyyy-mm-dd")
End Sub
