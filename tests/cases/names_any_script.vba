Sub Préis()
größe = 1
Modèle = Notée + x
End Sub
