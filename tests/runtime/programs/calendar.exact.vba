' Dates from literals: the next days, the days between two dates, and a
' counter that starts at zero.
Sub Main()
  Dim start As Date, finish As Date, days As Integer, weekdays As Integer
  Dim d As Date
  start = #7/1/2024#
  finish = #7/10/2024#
  days = finish - start
  Debug.Print "Days: " & days
  d = start
  Do While d <= finish
    If Weekday(d) <> vbSaturday And Weekday(d) <> vbSunday Then weekdays = weekdays + 1
    d = d + 1
  Loop
  Debug.Print "Weekdays: " & weekdays
  Debug.Print "Next: " & (start + 1)
  Debug.Print "Month: " & month(start) & ", year: " & YEAR(start)
  Debug.Print "Before: " & (start < finish)
End Sub
