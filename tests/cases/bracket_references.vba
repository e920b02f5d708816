Application.Wait [Now() + "0:00:01"]
v = [MAX("a\b", A1)]
For i = Color.[_First] To Color.[_Last]
n = n + [_Count]
Next
x = Sheet1.[A1]
w = [Sheet1!B2] + [""""]
If [_On] Then [_Hidden] = 1
y = [_Größe] + [_ A] + [A_]
