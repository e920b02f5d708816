Option Explicit ' old
Option Explicit
Attribute VB_Name = "Module1"
Attribute Item.VB_UserMemId = 0
Option Base 1
Option Compare Text
option explicit
OPTION	EXPLICIT
ATTRIBUTE VB_Description = "Totals" ' comment
Option Private Module
Option Explicit On
Option Compare Database
Property Get Value() As Long
Attribute Value.VB_UserMemId = 0
Value = 1
End Property
#If Win64 Then
#Else
Option Explicit
#End If
