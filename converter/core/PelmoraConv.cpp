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

std::string TPelmoraConv::getLine(int32_t iLineNumber) const {
  return std::string(m_lstLines.at(static_cast<size_t>(iLineNumber)));
}

std::vector<std::string> TPelmoraConv::getLines() const {
  return std::vector<std::string>(m_lstLines.begin(), m_lstLines.end());
}

std::string_view TPelmoraConv::own(std::string line) {
  return m_lstMadeLines.emplace_back(std::move(line));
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
  m_lstLines.reserve(lstVBA.size() + 1);
  for (const std::string& line : lstVBA) {
    const std::string_view trimmed = trimView(line);
    if (!trimmed.empty()) m_lstLines.push_back(trimmed);
  }
  joinContinuedLines();
  splitOneLineIfs();
  m_lstLines.push_back("(EOF)");
}

// A line ending in "_" takes the next line, already joined, in place of the
// underscore; so a chain of continued lines collapses into one.
void TPelmoraConv::joinContinuedLines() {
  const auto& p = PreparationPatterns::get();
  TPelmoraMatch m;
  std::vector<std::string_view> joined;
  joined.reserve(m_lstLines.size());
  std::string pending;
  bool continuing = false;
  for (size_t i = 0; i < m_lstLines.size(); ++i) {
    const std::string_view line = m_lstLines[i];
    // The pattern needs an underscore; most lines have none.
    if (line.find('_') != std::string_view::npos && p.reContinuation.search(line, m)) {
      if (i + 1 == m_lstLines.size())
        throw TPelmoraException("Line continuation at end of source", static_cast<int32_t>(i),
                                std::string(line));
      pending += m.group(line, 1);
      continuing = true;
      continue;
    }
    if (continuing) {
      pending += line;
      joined.push_back(own(std::move(pending)));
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
  std::vector<std::string_view> split;
  split.reserve(m_lstLines.size());
  for (const std::string_view line : m_lstLines) {
    if (TPelmoraUtil::isOneLineIf(line)) {
      splitOneLineIf(line, split);
    } else if (line.find(':') != std::string_view::npos && p.reThenColon.search(line, m)) {
      std::string spaced(line);
      spaced[m.start() + 4] = ' ';
      if (TPelmoraUtil::isOneLineIf(spaced))
        splitOneLineIf(spaced, split);
      else
        split.push_back(line);
    } else {
      split.push_back(line);
    }
  }
  m_lstLines = std::move(split);
}

void TPelmoraConv::splitOneLineIf(std::string_view line, std::vector<std::string_view>& out) {
  const auto& p = PreparationPatterns::get();
  out.push_back(own(p.reThenRest.replaceAll(line, "Then")));
  out.push_back(own(trim(p.reElseRest.replaceAll(p.reUpToThen.replaceAll(line, ""), ""))));
  if (p.reElseWithText.search(line)) {
    out.push_back("Else");
    out.push_back(own(trim(p.reUpToElse.replaceAll(line, ""))));
  }
  out.push_back("End If");
}
