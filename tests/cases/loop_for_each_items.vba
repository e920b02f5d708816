For Each cell In Range("A1:B2")
total = total + cell.Value
Next cell
