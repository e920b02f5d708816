For i = 1 To 10
s = s + 1
Next
For i = 10 To 1 Step -1
s = s + 1
Next
For i = 0 To 100 Step 5
s = s + 1
Next
For i = 10 To 0 Step -2
s = s + 1
Next
For k = 10 Downto 1
s = s + 1
Next
For k = 10 Downto 1 Step 3
s = s + 1
Next
For i = 1 To n Step s
s = s + 1
Next
For Each item In items
s = s + 1
Next
For Each c As Object In list
s = s + 1
Next
