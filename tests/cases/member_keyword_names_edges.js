// With ws
ws.Type = 2;
v = ws.Select(1).Mod + (ws.To);
var a = new Array(n.To);
r = x.Type.Then.End;
