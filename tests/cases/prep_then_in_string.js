MsgBox("Then go");
