// .Value = 1; // <<<!!! Manual modification necessary!
// x = .Count + 1; // <<<!!! Manual modification necessary!
// With ws
ws.Name = 2;
// Call .Refresh(1); // <<<!!! Manual modification necessary!
y = 1; // second
// .Visible = True; // <<<!!! Manual modification necessary! // second
// Foo (.a), b; // <<<!!! Manual modification necessary!
// With .Range("A1")
// .Value = 3; // <<<!!! Manual modification necessary!
// With ws
// With ws.Range("A1")
ws.Range("A1").Value = 4;
