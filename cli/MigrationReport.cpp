#include "MigrationReport.h"

#include "Diagnostics.h"

namespace {

std::string count(size_t n) { return std::to_string(n); }

// Known only when converted with its project: the names, a blank between them.
std::string undefinedNames(const TFileResult& result) {
  std::string names;
  for (const std::string& name : result.m_lstUndefined) names += (names.empty() ? "" : " ") + name;
  return names;
}

}  // namespace

std::string csvCell(std::string_view sText) {
  if (sText.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(sText);
  std::string cell = "\"";
  for (const char c : sText) {
    if (c == '"') cell += '"';
    cell += c;
  }
  return cell + "\"";
}

TMigrationReport::TMigrationReport() {
  addRow({"path", "status", "source lines", "output lines", "lines needing manual work", "notes",
          "undefined names", "error"});
}

void TMigrationReport::add(const std::string& sPath, const TFileResult& result) {
  const std::string name = diagnosticName(sPath);
  switch (result.m_oStatus) {
    case TFileResult::TStatus::Converted:
      addRow({name, "converted", count(result.m_iSourceLines), count(result.m_lstLines.size()),
              count(result.m_iManualLines), count(result.m_iNotes), undefinedNames(result), ""});
      break;
    case TFileResult::TStatus::Failed:
      addRow({name, "failed", count(result.m_iSourceLines), "", "", "", undefinedNames(result),
              result.m_sMessage});
      break;
    case TFileResult::TStatus::Unreadable:
      addRow({name, "unreadable", "", "", "", "", "", result.m_sMessage});
      break;
  }
}

void TMigrationReport::addUnwritten(const std::string& sPath, const TFileResult& result,
                                    const std::string& sReason) {
  addRow({diagnosticName(sPath), "failed", count(result.m_iSourceLines), "", "", "",
          undefinedNames(result), sReason});
}

void TMigrationReport::addRow(std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (const std::string_view cell : cells) {
    if (!first) m_sText += ',';
    m_sText += csvCell(cell);
    first = false;
  }
  m_sText += '\n';
}
