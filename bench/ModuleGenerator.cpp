#include "ModuleGenerator.h"

namespace {

// One procedure template a variant; "#" stands for the variant's number.
constexpr const char* kProcedures[] = {
    R"(Public Sub ProcessSheet#(ByVal ws As Object, Optional ByVal startRow As Long = 2)
    ' Walk the used rows and total column B
    Dim i As Long, total As Double
    Dim labels(1 To 10) As String
    Dim lastRow As Long
    total = 0
    lastRow = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
    For i = startRow To lastRow
        If ws.Cells(i, 1).Value = "" Then Exit For
        total = total + ws.Cells(i, 2).Value * 1.5 ' weighted
        Select Case ws.Cells(i, 3).Value
            Case 1, 2
                labels(1) = "low"
            Case 3 To 5
                labels(2) = "mid"
            Case Is > 100
                labels(3) = "high"
            Case Else
                labels(4) = "other"
        End Select
    Next i
    With ws.Range("A1")
        .Value = "Total: " & total
        .Font.Bold = True
    End With
    Do While total > 100
        total = total / 2
    Loop
    If total > 10 And Not IsEmpty(ws) Then
        MsgBox "Big total " & Format(total, "0.00"), vbInformation, "Result #"
    ElseIf total < 0 Then
        Debug.Print "negative: " & total
    Else
        gTotal = gTotal + total
    End If
End Sub
)",
    R"(Function Score#(a As Long, b As Long) As Double
    ' Weighted score of two readings
    Dim result As Double
    result = (a * 2 + b ^ 2) / 3
    If result > 100 Then result = 100
    If a Mod 2 = 0 Then result = result - 1 Else result = result + 1
    Score# = result
End Function
)",
    R"(Private Sub ExportRange#(ByRef target As Range)
    On Error GoTo Failed
    Dim fileName As String
    Dim cell As Range
    Dim count As Integer
    fileName = ThisWorkbook.Path & "\export_#.csv"
    count = 0
    For Each cell In target.Cells
        If Len(cell.Value) > 0 Then
            count = count + 1
            Call WriteCell(fileName, cell.Address, cell.Value)
        End If
    Next cell
    Application.StatusBar = "Exported " & count & " cells"
    Exit Sub
Failed:
    MsgBox "Export failed: " & Err.Description, vbCritical
End Sub
)",
    R"(Function Lookup#(key As String, table As Variant) As Variant
    Dim r As Long
    Dim found As Boolean
    found = False
    r = LBound(table)
    While r <= UBound(table) And Not found
        If UCase(table(r, 1)) = UCase(key) Then
            Lookup# = table(r, 2)
            found = True
        End If
        r = r + 1
    Wend
    If Not found Then Lookup# = Null
End Function
)",
    R"(Sub FormatReport#()
    Dim sheet As Worksheet
    Dim grid(3, 4) As Double
    Dim n As Integer
    Set sheet = Worksheets("Report#")
    sheet.Range("A1:D1").Font.Bold = True
    sheet.Cells(1, 1).Value = "Name"
    sheet.Cells(1, 2).Value = "Amount"
    For n = 10 To 1 Step -1
        grid(n Mod 3, n Mod 4) = n * 0.25 + &H1F
    Next n
    Do
        n = n + 1
    Loop Until n >= 5
    sheet.Columns("A:D").AutoFit
End Sub
)",
};

constexpr const char* kHeader = R"(Attribute VB_Name = "Module#"
Option Explicit
' Generated report helpers, block #
Private Const MAX_ROWS As Long = 1000
Dim gTotal As Double
)";

void appendLines(std::vector<std::string>& out, const char* text, const std::string& number) {
  std::string line;
  for (const char* p = text;; ++p) {
    if (*p == '\n' || *p == '\0') {
      if (!line.empty() || *p == '\n') out.push_back(line);
      line.clear();
      if (*p == '\0') break;
      continue;
    }
    if (*p == '#')
      line += number;
    else
      line += *p;
  }
}

}  // namespace

std::vector<std::string> generateModule(size_t lineCount) {
  std::vector<std::string> lines;
  lines.reserve(lineCount + 64);
  size_t variant = 0;
  while (lines.size() < lineCount) {
    const std::string number = std::to_string(variant);
    if (variant % 20 == 0) appendLines(lines, kHeader, number);
    appendLines(lines, kProcedures[variant % std::size(kProcedures)], number);
    lines.emplace_back();
    ++variant;
  }
  return lines;
}
