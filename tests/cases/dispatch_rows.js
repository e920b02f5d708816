var a; 
var a = new Array(5);  // ReDim decl
call(Foo);
// Option Explicit
// On Error Resume Next; // <<<!!! Manual modification necessary!
// On Error GoTo 0; // <<<!!! Manual modification necessary!
// GoTo Done; // <<<!!! Manual modification necessary! // leave
// on errorGoToHandler; // <<<!!! Manual modification necessary!
// Attribute VB_Name = "Module1"
// End If; // <<<!!! Manual modification necessary!
// Else; // <<<!!! Manual modification necessary!
// End Sub; // <<<!!! Manual modification necessary!
// End Type; // <<<!!! Manual modification necessary!
Next();
Loop();
Wend();
ElseIf(x);
Case(1);
// just a note
// .Visible = True; // <<<!!! Manual modification necessary!
