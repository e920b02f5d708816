Enum Color
Red
