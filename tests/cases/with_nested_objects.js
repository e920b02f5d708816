// With obj
obj.Size = 10;
// With obj.Font
obj.Font.Bold = True;
