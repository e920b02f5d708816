If TypeOf c Is Range Then x = 1
If Not TypeOf c Is Collection Then Exit Sub
b = TypeOf c Is Shape
With s
If typeof o Is Outlook.MeetingItem And ok Then
y = TYPEOF .Item(1) Is Worksheet Or TypeOf f(2) Is Chart
End If
End With
z = TypeOf w
Sub TypeOf_Name()
typeOfThing = 1
End Sub
