#include "statements/PelmoraErrorFlow.h"

#include <algorithm>

#include "base/PelmoraText.h"
#include "lexer/PelmoraLine.h"
#include "source/PelmoraCodeView.h"

namespace {

// The words of one statement, lowered, split at blanks and "(".
std::vector<std::string> wordsOf(std::string_view statement) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < statement.size()) {
    while (at < statement.size() && (isBlank(statement[at]) || statement[at] == '(')) ++at;
    size_t end = at;
    while (end < statement.size() && !isBlank(statement[end]) && statement[end] != '(') ++end;
    if (end > at) words.push_back(asciiLower(statement.substr(at, end - at)));
    at = end;
  }
  return words;
}

// The statements of a line's code: split at each ":" that is not ":=".
std::vector<std::string_view> statementsOf(std::string_view code) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    if (code[i] != ':' || (i + 1 < code.size() && code[i + 1] == '=')) continue;
    parts.push_back(trimView(code.substr(from, i - from)));
    from = i + 1;
  }
  parts.push_back(trimView(code.substr(from)));
  return parts;
}

bool isName(std::string_view word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    return c == '_' || static_cast<unsigned char>(c) >= 0x80 ||
           (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  });
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Words that end a statement of their own with ":" but are no labels.
bool isKeywordBeforeColon(std::string_view word) {
  return isOneOf(word, {"else", "do", "loop", "next", "wend", "resume", "stop", "end", "return"});
}

int depthChange(const std::vector<std::string>& w) {
  const std::string& first = w[0];
  const std::string second = w.size() > 1 ? w[1] : "";
  if (isOneOf(first, {"for", "do", "while", "with"})) return 1;
  if (first == "select" && second == "case") return 1;
  if (first == "if" && w.back() == "then") return 1;
  if (isOneOf(first, {"next", "loop", "wend"})) return -1;
  if (first == "end" && isOneOf(second, {"if", "select", "with", "while"})) return -1;
  return 0;
}

bool endsProcedure(const std::vector<std::string>& w) {
  return w[0] == "end" && w.size() > 1 && isOneOf(w[1], {"sub", "function", "property"});
}

// What the lines of one procedure hold.
struct TProcedureReading {
  std::vector<std::string> lstTopLabels;
  std::vector<std::string> lstHandlers;  // targets of On Error GoTo
  std::vector<std::string> lstJumps;     // targets of GoTo and Resume label
  int iOnErrorStatements = 0;
  bool bResumeNext = false;     // On Error Resume Next
  bool bStatementResume = false;  // Resume, Resume Next
  bool bHandlerAtTop = false;   // the one handler armed at the procedure's level
  // Every label at the procedure's level follows an Exit and an On Error GoTo.
  bool bExitBeforeLabel = true;

  bool isTopLabel(std::string_view name) const {
    return std::any_of(lstTopLabels.begin(), lstTopLabels.end(),
                       [&](const std::string& l) { return equalsIgnoringAsciiCase(l, name); });
  }
  bool anyTopLabel(const std::vector<std::string>& names) const {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return isTopLabel(n); });
  }
};

class TProcedureReader {
 public:
  // One statement; false at the procedure's end.
  bool read(std::string_view statement, bool firstOnLine);
  const TProcedureReading& reading() const { return m_oReading; }

 private:
  void readOnError(const std::vector<std::string>& w);

  TProcedureReading m_oReading;
  int m_iDepth = 0;
  bool m_bLastWasExit = false;
};

bool TProcedureReader::read(std::string_view statement, bool firstOnLine) {
  const std::vector<std::string> w = wordsOf(statement);
  if (w.empty()) return true;
  if (endsProcedure(w)) return false;
  TProcedureReading& r = m_oReading;
  if (firstOnLine && w.size() == 1 && isName(statement) && !isKeywordBeforeColon(w[0]) &&
      statement.size() == w[0].size()) {
    // A label: only a label is followed by ":" with nothing else before it.
    if (m_iDepth == 0) {
      r.lstTopLabels.emplace_back(statement);
      if (!m_bLastWasExit || r.lstHandlers.empty()) r.bExitBeforeLabel = false;
    }
    return true;
  }
  if (w[0] == "on" && w.size() > 1 && w[1] == "error") readOnError(w);
  if (w[0] == "goto" && w.size() == 2) r.lstJumps.push_back(w[1]);
  if (w[0] == "resume") {
    if (w.size() == 1 || w[1] == "0" || w[1] == "next")
      r.bStatementResume = true;
    else
      r.lstJumps.push_back(w[1]);
  }
  if (m_iDepth == 0) m_bLastWasExit = w[0] == "exit" && w.size() > 1 &&
                                      isOneOf(w[1], {"sub", "function", "property"});
  m_iDepth = std::max(0, m_iDepth + depthChange(w));
  return true;
}

void TProcedureReader::readOnError(const std::vector<std::string>& w) {
  TProcedureReading& r = m_oReading;
  ++r.iOnErrorStatements;
  if (w.size() == 4 && w[2] == "resume" && w[3] == "next") r.bResumeNext = true;
  if (w.size() != 4 || w[2] != "goto" || w[3] == "0") return;
  r.lstHandlers.push_back(w[3]);
  r.bHandlerAtTop = m_iDepth == 0;
}

// A single handler at the procedure's level, reached only by an error, and
// nothing else: a try block holds what comes before its label.
bool suitsTryCatch(const TProcedureReading& r) {
  return r.lstHandlers.size() == 1 && r.iOnErrorStatements == 1 && r.bHandlerAtTop &&
         r.lstTopLabels.size() == 1 && equalsIgnoringAsciiCase(r.lstTopLabels[0], r.lstHandlers[0]) &&
         r.bExitBeforeLabel && r.lstJumps.empty() && !r.bStatementResume;
}

}  // namespace

std::string TErrorFlow::labelNamed(std::string_view name) const {
  for (const std::string& label : lstLabels)
    if (equalsIgnoringAsciiCase(label, name)) return label;
  return "";
}

TErrorFlow scanErrorFlow(const TPelmoraConv& conv, int32_t header) {
  TProcedureReader reader;
  const auto count = static_cast<int32_t>(conv.getLineCount());
  bool more = true;
  for (int32_t i = header + 1; more && i < count; ++i) {
    const std::string text = conv.getLine(i);
    if (text == TPelmoraLine::kEndMarker) break;
    if (text.starts_with('#')) continue;
    const TCodeView view(text);
    bool first = true;
    for (const std::string_view statement : statementsOf(view.code())) {
      more = reader.read(statement, first && statement.size() < view.code().size());
      first = false;
      if (!more) break;
    }
  }
  const TProcedureReading& r = reader.reading();
  TErrorFlow flow;
  flow.lstLabels = r.lstTopLabels;
  if (suitsTryCatch(r)) {
    flow.oForm = TErrorFlow::TForm::TryCatch;
  } else if (r.bStatementResume || r.anyTopLabel(r.lstHandlers) || r.anyTopLabel(r.lstJumps)) {
    flow.oForm = TErrorFlow::TForm::Steps;
    flow.bStatementSteps = r.bStatementResume;
  } else if (r.bResumeNext) {
    flow.oForm = TErrorFlow::TForm::ResumeNext;
  }
  return flow;
}
