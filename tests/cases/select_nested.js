function Grade(score) {
  
  if (score  >=  90) {
    if (bonus) {
      g = "A+";
    } else {
      g = "A";
    }
  } else if (score >= 50 && score <= 89) {
    
    if (score % 10 == 0) {
      g = "B0";
    } else {
      g = "B";
    }
  } else {
    g = "F";
  }
}
