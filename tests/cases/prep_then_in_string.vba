MsgBox "Then go"
