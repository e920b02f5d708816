x = 1 +	_
2
last = value_
