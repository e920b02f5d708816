#include "core/PelmoraConv.h"

#include <stdexcept>

#include "core/PelmoraException.h"
#include "core/PelmoraText.h"
#include "expr/PelmoraUtil.h"
#include "lexer/PelmoraRegExCls.h"

namespace {

struct PreparationPatterns {
  TPelmoraREgExCls reContinuation{"(.*)_$", ""};
  TPelmoraREgExCls reThenRest{"(?i)Then .*", ""};
  TPelmoraREgExCls reUpToThen{"(?i).*Then ", ""};
  TPelmoraREgExCls reElseRest{"(?i)Else .*", ""};
  TPelmoraREgExCls reElseWithText{"(?i).*Else .+", ""};
  TPelmoraREgExCls reUpToElse{"(?i).*Else ", ""};
  TPelmoraREgExCls reThenColon{"(?i)Then:", ""};

  static const PreparationPatterns& get() {
    static const PreparationPatterns patterns;
    return patterns;
  }
};

}  // namespace

TPelmoraConv::TPelmoraConv()
    : m_oNameRegistry(std::make_unique<TPelmoraGlb>()),
      m_oCurrentLine(std::make_unique<TPelmoraLine>(m_oNameRegistry.get())) {}

void TPelmoraConv::advance() {
  ++m_iCurrentLineNumber;
  if (m_iCurrentLineNumber < static_cast<int32_t>(m_lstLines.size()))
    m_oCurrentLine->parseLine(m_lstLines[m_iCurrentLineNumber]);
}

const std::string& TPelmoraConv::getLine(int32_t iLineNumber) const {
  return m_lstLines.at(static_cast<size_t>(iLineNumber));
}

void TPelmoraConv::leaveSub() {
  if (m_iSubNesting-- == 1) m_oNameRegistry->clearLocalNames();
}

bool TPelmoraConv::isTypeName(const std::string& sName) const {
  const std::string lowered = asciiLower(sName);
  for (const std::string& name : m_lstTypeNames)
    if (asciiLower(name) == lowered) return true;
  return false;
}

// Source preparation: blank lines dropped, continued lines joined, one-line
// If statements split into blocks, and the end marker appended.
void TPelmoraConv::cleanup(const std::vector<std::string>& lstVBA) {
  for (const std::string& line : lstVBA) {
    std::string_view trimmed = trimView(line);
    if (!trimmed.empty()) m_lstLines.emplace_back(trimmed);
  }
  joinContinuedLines();
  splitOneLineIfs();
  m_lstLines.emplace_back("(EOF)");
}

// A line ending in "_" takes the next line, already joined, in place of the
// underscore; so a chain of continued lines collapses into one.
void TPelmoraConv::joinContinuedLines() {
  const auto& p = PreparationPatterns::get();
  TPelmoraMatch m;
  std::vector<std::string> joined;
  joined.reserve(m_lstLines.size());
  std::string pending;
  bool continuing = false;
  for (size_t i = 0; i < m_lstLines.size(); ++i) {
    const std::string& line = m_lstLines[i];
    if (p.reContinuation.search(line, m)) {
      if (i + 1 == m_lstLines.size())
        throw TPelmoraException("Line continuation at end of source", static_cast<int32_t>(i),
                                line);
      pending += m.group(line, 1);
      continuing = true;
      continue;
    }
    if (continuing) {
      joined.push_back(std::move(pending) + line);
      pending.clear();
      continuing = false;
    } else {
      joined.push_back(line);
    }
  }
  m_lstLines = std::move(joined);
}

// Each line is tested on its own and the lines a split inserts are not
// tested again. "Then:" ("If n = 0 Then: Exit Function") counts as "Then ".
void TPelmoraConv::splitOneLineIfs() {
  const auto& p = PreparationPatterns::get();
  TPelmoraMatch m;
  std::vector<std::string> split;
  split.reserve(m_lstLines.size());
  for (std::string& line : m_lstLines) {
    if (TPelmoraUtil::isOneLineIf(line)) {
      splitOneLineIf(line, split);
    } else if (p.reThenColon.search(line, m)) {
      std::string spaced = line;
      spaced[m.start() + 4] = ' ';
      if (TPelmoraUtil::isOneLineIf(spaced))
        splitOneLineIf(spaced, split);
      else
        split.push_back(std::move(line));
    } else {
      split.push_back(std::move(line));
    }
  }
  m_lstLines = std::move(split);
}

void TPelmoraConv::splitOneLineIf(const std::string& line, std::vector<std::string>& out) {
  const auto& p = PreparationPatterns::get();
  out.push_back(p.reThenRest.replaceAll(line, "Then"));
  out.push_back(trim(p.reElseRest.replaceAll(p.reUpToThen.replaceAll(line, ""), "")));
  if (p.reElseWithText.search(line)) {
    out.emplace_back("Else");
    out.push_back(trim(p.reUpToElse.replaceAll(line, "")));
  }
  out.emplace_back("End If");
}
