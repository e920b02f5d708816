// The main loop and the pieces every block translator shares.
#include "statements/PelmoraTranslator.h"

#include <algorithm>

#include "base/PelmoraText.h"
#include "expr/PelmoraProcedureOutline.h"
#include "pelmora/PelmoraException.h"

// The exact writer decides by the notes' knowledge, so it always collects.
TPelmoraTranslator::TPelmoraTranslator(bool iKeepNotes, bool iExact)
    : m_bExact(iExact),
      m_pNotes(iKeepNotes || iExact
                   ? std::make_unique<TPelmoraNoteCollector>(m_oConv.getCurrentLine())
                   : nullptr) {}

TPelmoraTranslator::TPelmoraTranslator(bool iKeepNotes, bool iExact, TClassNames& classNames,
                                       std::vector<TModuleStatement>& statements)
    : TPelmoraTranslator(iKeepNotes, iExact) {
  m_oNames.setClassNames(&classNames);
  m_pModuleStatements = &statements;
}

std::vector<TPelmoraNote> TPelmoraTranslator::takeNotes() {
  return m_pNotes ? m_pNotes->takeNotes() : std::vector<TPelmoraNote>();
}

namespace {

// The next word of `line` (up to a blank or "("), taken off it.
std::string_view takeWord(std::string_view& line) {
  line = trimView(line);
  const size_t end = std::min(line.find_first_of(" \t("), line.size());
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end);
  return word;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (const std::string_view w : words)
    if (equalsIgnoringAsciiCase(word, w)) return true;
  return false;
}

// The name a Sub, Function or Property line declares, or "".
std::string_view declaredProcedure(std::string_view line) {
  std::string_view word = takeWord(line);
  while (isOneOf(word, {"Public", "Private", "Friend", "Static"})) word = takeWord(line);
  if (equalsIgnoringAsciiCase(word, "Property"))
    takeWord(line);  // Get, Let or Set
  else if (!isOneOf(word, {"Sub", "Function"}))
    return {};
  return takeWord(line);
}

}  // namespace

// The exact writer spells built-in names as the runtime does, and a module
// of a project the other modules' names as they declare them, but not the
// module's own procedures, wherever they are declared.
void TPelmoraTranslator::registerProcedures(const std::vector<std::string>& lstVBACode) {
  for (const std::string& line : lstVBACode) {
    const std::string_view name = declaredProcedure(line);
    if (!name.empty()) m_oNames.addProcedureName(std::string(name));
  }
}

std::vector<std::string> TPelmoraTranslator::conversionPelmora(
    const std::vector<std::string>& lstVBACode) {
  if (lstVBACode.empty()) return {};
  if (m_bExact || m_oNames.getProjectNames()) registerProcedures(lstVBACode);
  m_oConv.cleanup(lstVBACode);
  if (m_bExact && m_pSharedProcedures) {
    m_oNames.setProcedureTable(m_pSharedProcedures, m_sProcedureModule);
  } else if (m_bExact && !inClass()) {
    m_oProcedures = outlineProcedures(m_oConv.getSource());
    m_oNames.setProcedureTable(&m_oProcedures, {});
  }
  m_oWriter.expectLines(m_oConv.getLineCount());
  try {
    m_oConv.advance();
    while (m_oConv.isCurrentLineConditional() || !line().atEnd()) {
      const int32_t at = m_oConv.getCurrentLineNumber();
      const size_t first = m_oWriter.size();
      translate();
      if (m_pModuleStatements) m_pModuleStatements->push_back({at, first, m_oWriter.size()});
    }
  } catch (TPelmoraException& error) {
    error.setSourceLine(m_oConv.getCurrentSourceLine());
    throw;
  }
  const int32_t depth = m_oWriter.getDepth();
  if (depth == 0) return m_oWriter.takeOutput();
  // The cursor may have run past the prepared lines; the last one is the end
  // marker then.
  const int32_t at = std::min<int32_t>(m_oConv.getCurrentLineNumber(),
                                       static_cast<int32_t>(m_oConv.getLineCount()) - 1);
  TPelmoraException error("Statement nesting error: depth = " + std::to_string(depth), at,
                          m_oConv.getLine(at));
  error.setSourceLine(m_oConv.getSourceLine(at));
  throw error;
}

// One output line holding the indentation and the line's comment, if any.
void TPelmoraTranslator::passEmptyLine() {
  writeLine(std::string());
  m_oConv.advance();
}

void TPelmoraTranslator::skipEmptyLines() {
  while (!m_oConv.isCurrentLineConditional() && trimView(line().peek()).empty()) passEmptyLine();
}

void TPelmoraTranslator::nextStatement() {
  if (line().peek() == ":")
    line().skipToken();
  else
    m_oConv.advance();
}

void TPelmoraTranslator::nextStatementAfterBlock() {
  TPelmoraLine& ln = line();
  if (ln.peek() == ":") {
    ln.skipToken();
    if (!ln.peek().empty()) return;
  }
  m_oConv.advance();
}

bool TPelmoraTranslator::nextIsOneOf(std::initializer_list<std::string_view> closers) {
  return std::any_of(closers.begin(), closers.end(),
                     [&](std::string_view closer) { return line().peek() == closer; });
}

// A line of conditional compilation closes nothing: it is looked at by
// nobody but the dispatcher.
void TPelmoraTranslator::translateUntil(std::initializer_list<std::string_view> closers,
                                        TAtEnd atEnd) {
  while (true) {
    if (!m_oConv.isCurrentLineConditional()) {
      if (nextIsOneOf(closers)) return;
      if (atEnd == TAtEnd::Close && line().atEnd()) return;
    }
    translate();
  }
}

TPelmoraTranslator::TBlockScope::TBlockScope(TPelmoraTranslator& owner, const char* kind)
    : m_oOwner(owner) {
  auto& open = m_oOwner.m_lstOpenBlocks;
  if (open.size() >= kMaxBlockNesting)
    throw TPelmoraException("Nesting too deep", m_oOwner.m_oConv.getCurrentLineNumber(), "");
  open.push_back({kind, m_oOwner.m_oConv.getCurrentSourceLine()});
}

TPelmoraTranslator::TBlockScope::~TBlockScope() { m_oOwner.m_lstOpenBlocks.pop_back(); }

void TPelmoraTranslator::TBlockScope::setKind(const char* kind) {
  m_oOwner.m_lstOpenBlocks.back().sKind = kind;
}
