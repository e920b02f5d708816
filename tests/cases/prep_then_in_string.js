MsgBox("Then");
go("");
// End If; // <<<!!! Manual modification necessary!
