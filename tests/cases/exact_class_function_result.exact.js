// Attribute VB_Name = "Game"
class Game {
  // A Function reads its own name as its result so far.
  Score(n) { // Long
    var _Score = 0; // Stores return value
    _Score = n;
    _Score = _Score + 1;
    if (_Score > 3) {
      _Score = 0;
    }
    return _Score;
  }
  Bump(/*ByRef*/x) {
    x = CLng(VBA.Add(x, this.Score(1)));
  }
}
