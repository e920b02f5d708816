Dim c(3) As New Collection
Dim m(2, 2) As New Collection
ReDim z(5) As New Foo
Dim e As New Collection, f As Collection
