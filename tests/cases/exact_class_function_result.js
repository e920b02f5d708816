// Attribute VB_Name = "Game"
class Game {
  // A Function reads its own name as its result so far.
  Score(n) { // Long
    var _Score = ""; // Stores return value
    _Score = n;
    _Score = Score + 1;
    if (Score > 3) {
      _Score = 0;
    }
    return _Score;
  }
  Bump(/*ByRef*/x) {
    x = x + this.Score(1);
  }
}
