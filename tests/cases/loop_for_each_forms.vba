For Each ws In ThisWorkbook.Worksheets ' sheets
For Each c As Range In ws.UsedRange.Cells
n = n + 1
Next c
Next ws
for each v in arr
total = total + v
next
