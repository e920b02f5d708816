Dim d As New Collection
Private p As New Scripting.Dictionary ' map
Public a As New Collection, n As Long
