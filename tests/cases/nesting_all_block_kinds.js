function Main() {
  // With Sheet1
  for (var i = 1; i <= 3; ++i) {
    if (Sheet1.Cells(i, 1) > 0) {
      
      if (i == 1) {
        while (j < i) {
          j = j + 1;
          while (k < j) {
            k = k + 1;
          }
        }
      } else {
        for (var c of Sheet1.Rows(i).Cells) {
          c.Value = 0;
        }
      }
    }
  }
}
