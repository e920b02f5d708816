#include "statements/PelmoraErrorFlow.h"

#include <algorithm>
#include <optional>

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

enum class TBlockChange { None, OpensLoop, OpensBlock, Closes, ClosesTesting };

TBlockChange blockChange(const std::vector<std::string>& w) {
  const std::string& first = w[0];
  const std::string second = w.size() > 1 ? w[1] : "";
  if (isOneOf(first, {"for", "do", "while"})) return TBlockChange::OpensLoop;
  if (first == "with" || (first == "select" && second == "case") ||
      (first == "if" && w.back() == "then"))
    return TBlockChange::OpensBlock;
  // A loop that tests at its end: a continue would pass over the test.
  if (first == "loop" && w.size() > 1) return TBlockChange::ClosesTesting;
  if (isOneOf(first, {"next", "loop", "wend"})) return TBlockChange::Closes;
  if (first == "end" && isOneOf(second, {"if", "select", "with", "while"}))
    return TBlockChange::Closes;
  return TBlockChange::None;
}

bool endsProcedure(const std::vector<std::string>& w) {
  return w[0] == "end" && w.size() > 1 && isOneOf(w[1], {"sub", "function", "property"});
}

// What the lines of one procedure hold.
// A GoTo inside a loop, or a label that ends a loop's body.
struct TLoopPlace {
  int32_t iLine;  // the prepared line
  std::string sLabel;
  int iLoop;  // the innermost loop, numbered from 1
};

struct TProcedureReading {
  std::vector<std::string> lstTopLabels;
  std::vector<TLoopPlace> lstLoopJumps;
  std::vector<TLoopPlace> lstLoopEnds;
  std::vector<std::string> lstHandlers;  // targets of On Error GoTo
  std::vector<std::string> lstJumps;     // targets of GoTo and Resume label
  int iOnErrorStatements = 0;
  bool bResumeNext = false;     // On Error Resume Next
  bool bStatementResume = false;  // Resume, Resume Next
  bool bBlocksAtTop = false;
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
  bool read(std::string_view statement, bool firstOnLine, int32_t line);
  const TProcedureReading& reading() const { return m_oReading; }

 private:
  void readOnError(const std::vector<std::string>& w);
  void readLabel(std::string_view label, int32_t line);
  void readBlockChange(TBlockChange change);
  // The innermost loop open, or 0.
  int innermostLoop() const;

  TProcedureReading m_oReading;
  std::vector<int> m_lstBlocks;  // open blocks: a loop's number, 0 for others
  int m_iLoops = 0;
  bool m_bLastWasExit = false;
  std::optional<TLoopPlace> m_oLabelInLoop;  // the statement before, when one
};

bool TProcedureReader::read(std::string_view statement, bool firstOnLine, int32_t line) {
  const std::vector<std::string> w = wordsOf(statement);
  if (w.empty()) return true;
  if (endsProcedure(w)) return false;
  TProcedureReading& r = m_oReading;
  if (firstOnLine && w.size() == 1 && isName(statement) && !isKeywordBeforeColon(w[0]) &&
      statement.size() == w[0].size()) {
    // A label: only a label is followed by ":" with nothing else before it.
    readLabel(statement, line);
    return true;
  }
  if (w[0] == "on" && w.size() > 1 && w[1] == "error") readOnError(w);
  if (w[0] == "goto" && w.size() == 2) {
    r.lstJumps.push_back(w[1]);
    if (innermostLoop() != 0) r.lstLoopJumps.push_back({line, w[1], innermostLoop()});
  }
  if (w[0] == "resume") {
    if (w.size() == 1 || w[1] == "0" || w[1] == "next")
      r.bStatementResume = true;
    else
      r.lstJumps.push_back(w[1]);
  }
  if (m_lstBlocks.empty())
    m_bLastWasExit = w[0] == "exit" && w.size() > 1 && isOneOf(w[1], {"sub", "function", "property"});
  readBlockChange(blockChange(w));
  return true;
}

void TProcedureReader::readLabel(std::string_view label, int32_t line) {
  TProcedureReading& r = m_oReading;
  if (m_lstBlocks.empty()) {
    r.lstTopLabels.emplace_back(label);
    if (!m_bLastWasExit || r.lstHandlers.empty()) r.bExitBeforeLabel = false;
  } else if (m_lstBlocks.back() != 0) {
    m_oLabelInLoop = TLoopPlace{line, std::string(label), m_lstBlocks.back()};
    return;
  }
  m_oLabelInLoop.reset();
}

// A label right before its loop's closing line ends the loop's body.
void TProcedureReader::readBlockChange(TBlockChange change) {
  if (change == TBlockChange::Closes && m_oLabelInLoop && !m_lstBlocks.empty() &&
      m_lstBlocks.back() == m_oLabelInLoop->iLoop)
    m_oReading.lstLoopEnds.push_back(*m_oLabelInLoop);
  m_oLabelInLoop.reset();
  const bool opens = change == TBlockChange::OpensLoop || change == TBlockChange::OpensBlock;
  if (opens && m_lstBlocks.empty()) m_oReading.bBlocksAtTop = true;
  if (change == TBlockChange::OpensLoop) m_lstBlocks.push_back(++m_iLoops);
  if (change == TBlockChange::OpensBlock) m_lstBlocks.push_back(0);
  const bool closes = change == TBlockChange::Closes || change == TBlockChange::ClosesTesting;
  if (closes && !m_lstBlocks.empty()) m_lstBlocks.pop_back();
}

int TProcedureReader::innermostLoop() const {
  for (auto it = m_lstBlocks.rbegin(); it != m_lstBlocks.rend(); ++it)
    if (*it != 0) return *it;
  return 0;
}

void TProcedureReader::readOnError(const std::vector<std::string>& w) {
  TProcedureReading& r = m_oReading;
  ++r.iOnErrorStatements;
  if (w.size() == 4 && w[2] == "resume" && w[3] == "next") r.bResumeNext = true;
  if (w.size() != 4 || w[2] != "goto" || w[3] == "0") return;
  r.lstHandlers.push_back(w[3]);
  r.bHandlerAtTop = m_lstBlocks.empty();
}

// A single handler at the procedure's level, reached only by an error, and
// nothing else: a try block holds what comes before its label.
bool suitsTryCatch(const TProcedureReading& r) {
  return r.lstHandlers.size() == 1 && r.iOnErrorStatements == 1 && r.bHandlerAtTop &&
         r.lstTopLabels.size() == 1 && equalsIgnoringAsciiCase(r.lstTopLabels[0], r.lstHandlers[0]) &&
         r.bExitBeforeLabel && r.lstJumps.empty() && !r.bStatementResume;
}

// "GoTo NextRow" inside the loop whose body "NextRow:" ends is a continue.
void addContinues(const TProcedureReading& r, TErrorFlow& flow) {
  for (const TLoopPlace& jump : r.lstLoopJumps) {
    for (const TLoopPlace& end : r.lstLoopEnds) {
      if (end.iLoop != jump.iLoop || !equalsIgnoringAsciiCase(end.sLabel, jump.sLabel)) continue;
      flow.lstContinues.push_back(jump.iLine);
      if (!flow.isLoopEnd(end.iLine)) flow.lstLoopEnds.push_back(end.iLine);
    }
  }
}

// Most procedures neither jump nor trap errors: a glance at their text up
// to their end tells so before any statement is read. Any "goto", "resume"
// or "error" in it, wherever it stands, sends it to the full reading.
bool mayJumpOrTrap(const TPelmoraConv& conv, int32_t header) {
  const auto count = static_cast<int32_t>(conv.getLineCount());
  for (int32_t i = header + 1; i < count; ++i) {
    const std::string lowered = asciiLower(conv.getLine(i));
    if (lowered.find("goto") != std::string::npos || lowered.find("resume") != std::string::npos ||
        lowered.find("error") != std::string::npos)
      return true;
    const std::string_view code = trimView(lowered);
    if (code.starts_with("end sub") || code.starts_with("end function") ||
        code.starts_with("end property"))
      return false;
  }
  return false;
}

}  // namespace

bool TErrorFlow::continuesAt(int32_t line) const {
  return std::find(lstContinues.begin(), lstContinues.end(), line) != lstContinues.end();
}

bool TErrorFlow::isLoopEnd(int32_t line) const {
  return std::find(lstLoopEnds.begin(), lstLoopEnds.end(), line) != lstLoopEnds.end();
}

std::string TErrorFlow::labelNamed(std::string_view name) const {
  for (const std::string& label : lstLabels)
    if (equalsIgnoringAsciiCase(label, name)) return label;
  return "";
}

TErrorFlow scanErrorFlow(const TPelmoraConv& conv, int32_t header) {
  if (!mayJumpOrTrap(conv, header)) return {};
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
      more = reader.read(statement, first && statement.size() < view.code().size(), i);
      first = false;
      if (!more) break;
    }
  }
  const TProcedureReading& r = reader.reading();
  TErrorFlow flow;
  flow.lstLabels = r.lstTopLabels;
  addContinues(r, flow);
  if (suitsTryCatch(r)) {
    flow.oForm = TErrorFlow::TForm::TryCatch;
  } else if (r.bStatementResume || r.anyTopLabel(r.lstHandlers) || r.anyTopLabel(r.lstJumps)) {
    flow.oForm = TErrorFlow::TForm::Steps;
    flow.bStatementSteps = r.bStatementResume;
    flow.bBlocksAtTop = r.bBlocksAtTop;
  } else if (r.bResumeNext) {
    flow.oForm = TErrorFlow::TForm::ResumeNext;
  }
  return flow;
}
