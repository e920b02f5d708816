' Indexes the words of a sentence with a Dictionary and keeps the long
' words in a Collection.
Sub Main()
    Dim text As String
    Dim words As Variant
    Dim positions As Object
    Dim longWords As Collection
    Dim keys As Variant
    Dim i As Integer
    Dim w As String

    text = "the quick brown fox jumps over the lazy dog"
    words = Split(text, " ")
    Set positions = CreateObject("Scripting.Dictionary")
    Set longWords = New Collection
    For i = 0 To UBound(words)
        w = words(i)
        If Not positions.Exists(w) Then
            positions.Add w, i + 1
        End If
        If Len(w) > 4 Then
            longWords.Add w, w
        End If
    Next i

    Debug.Print "Distinct words:", positions.Count
    keys = positions.Keys
    For i = 0 To positions.Count - 1
        Debug.Print keys(i), positions(keys(i))
    Next i
    Debug.Print Join(positions.Keys, ",")
    positions.Remove "the"
    Debug.Print positions.Exists("the"), positions.Count

    Debug.Print "Long words:", longWords.Count
    For i = 1 To longWords.Count
        Debug.Print i, longWords(i)
    Next i
    Debug.Print longWords("JUMPS")
    longWords.Remove 1
    longWords.Add "zebra", "zebra", 1
    Debug.Print longWords.Item(1), longWords.Item(2), longWords.Count
End Sub
