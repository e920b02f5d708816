For i = 1 To 5 Step 1
Next
For i = 1 To 5 Step
Next
For i = 5 To 1 Step -n
Next
For i = a To b Step n - 1
Next
For i = 1 To 2 Step (-1)
Next
For k = 10 Downto 1 Step 1
Next
For k = 10 Downto 1 Step -1
Next
For k = 10 Downto 0 Step -2
Next
For i = LBound(arr) To UBound(arr) - 1
Next
for i = 1 to 3 step 2
Next
For i = 1 To 3 ' count
Next
