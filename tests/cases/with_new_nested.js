function Fill(ws) {
  // With ws
  var _With1 = new Collection();
  _With1.Add(1);
  ws.Name = "a";
  var _With2 = new Collection();
  n = _With2.Count;
}
