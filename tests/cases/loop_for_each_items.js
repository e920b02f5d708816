for (var cell of Range("A1:B2")) {
  total = total + cell.Value;
}
