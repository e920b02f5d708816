Dim k() = {1, 2
