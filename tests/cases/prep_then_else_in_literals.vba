If x Then MsgBox "Then what"
s = "If a Then b"
If a Then b = "Yes Else No" Else b = "No"
