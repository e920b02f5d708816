function Fmt() {
  // With Range("A1") // cell
  Range("A1").Value = 1;
  Range("A1").Font.Bold = True;
  x = Range("A1").Row + 1;
  Range("A1").ClearContents();
  Range("A1").Select();
  y = 2;
}
