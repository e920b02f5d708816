var _With1 = new Collection(); // tmp
_With1.Add(1);
var _With2 = new Scripting.Dictionary();
_With2.Add("k", _With2.Count);
