Sub S()
  REM  set up
  If a Then b = 1: rem done
  n = 1 ' Rem
End Sub
