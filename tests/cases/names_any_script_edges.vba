Dim éclair As Long
ßeta = Ωmega + αβγ
Привет = Мир * 2
変数 = 値 & "x"
Andé = Notable Or Toé
Modèle = a Mod b
größe$ = Left$(s, 1)
Public Subé As Long
Global größe
Select Case x
Case größe
y = 1
Case x１
y = 2
End Select
