With ws
.Name = "A"
