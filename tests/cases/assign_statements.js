x = 1;
d = new Collection;
n = 2;
a = new Array(1, 2);
a[0] = 5;
x = new ArrayOf(3);
x[1] = a[1];
y = array(1);
y(1) = 2;
// x = a b; // <<<!!! Manual modification necessary!
ws.Range("A1").Value = 3;
rs.Name = 1;
// With ws
ws.Visible = True;
