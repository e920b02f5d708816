#include "source/PrepareSource.h"

#include "base/PelmoraText.h"
#include "base/PelmoraTrace.h"
#include "lexer/PelmoraLine.h"
#include "lexer/PelmoraRegExCls.h"
#include "pelmora/PelmoraException.h"

namespace {

struct PreparationPatterns {
  TPelmoraREgExCls reContinuation{"(.*)_$", ""};
  TPelmoraREgExCls reThenRest{"(?i)Then .*", ""};
  TPelmoraREgExCls reUpToThen{"(?i).*Then ", ""};
  TPelmoraREgExCls reElseRest{"(?i)Else .*", ""};
  TPelmoraREgExCls reElseWithText{"(?i).*Else .+", ""};
  TPelmoraREgExCls reUpToElse{"(?i).*Else ", ""};
  TPelmoraREgExCls reThenColon{"(?i)Then:", ""};
  TPelmoraREgExCls reThenElse{"(?i).*Then .+ Else .*", ""};
  TPelmoraREgExCls reThenText{"(?i).*Then .+", ""};

  static const PreparationPatterns& get() {
    static const PreparationPatterns patterns;
    return patterns;
  }
};

// Both one-line-If tests need "Then " (any case). Line preparation cannot
// make those letters where the line had no "hen ", so without it the answer
// is no.
bool mayHoldThen(std::string_view line) {
  for (size_t i = 0; i + 4 <= line.size(); ++i) {
    if ((line[i] | 0x20) == 'h' && (line[i + 1] | 0x20) == 'e' && (line[i + 2] | 0x20) == 'n' &&
        line[i + 3] == ' ')
      return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> TPreparedSource::lines() const {
  return std::vector<std::string>(m_lstLines.begin(), m_lstLines.end());
}

std::string_view TPreparedSource::own(std::string line) {
  return m_lstMadeLines.emplace_back(std::move(line));
}

bool TPreparedSource::isOneLineIf(std::string_view iLine) {
  // With the trace on, every line is parsed as before, so the trace is whole.
  if (!traceEnabled() && !mayHoldThen(iLine)) return false;
  const PreparationPatterns& p = PreparationPatterns::get();
  if (p.reThenElse.search(iLine)) return true;
  TPelmoraLine line;
  line.parseLine(iLine);
  return p.reThenText.search(line.getLine());
}

// Source preparation: blank lines dropped, continued lines joined, one-line
// If statements split into blocks, and the end marker appended.
void TPreparedSource::cleanup(const std::vector<std::string>& lstVBA) {
  m_lstLines.reserve(lstVBA.size() + 1);
  for (const std::string& line : lstVBA) {
    const std::string_view trimmed = trimView(line);
    if (!trimmed.empty()) m_lstLines.push_back(trimmed);
  }
  joinContinuedLines();
  splitOneLineIfs();
  m_lstLines.push_back(TPelmoraLine::kEndMarker);
}

// A line ending in "_" takes the next line, already joined, in place of the
// underscore; so a chain of continued lines collapses into one.
void TPreparedSource::joinContinuedLines() {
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
void TPreparedSource::splitOneLineIfs() {
  const auto& p = PreparationPatterns::get();
  TPelmoraMatch m;
  std::vector<std::string_view> split;
  split.reserve(m_lstLines.size());
  for (const std::string_view line : m_lstLines) {
    if (isOneLineIf(line)) {
      splitOneLineIf(line, split);
    } else if (line.find(':') != std::string_view::npos && p.reThenColon.search(line, m)) {
      std::string spaced(line);
      spaced[m.start() + 4] = ' ';
      if (isOneLineIf(spaced))
        splitOneLineIf(spaced, split);
      else
        split.push_back(line);
    } else {
      split.push_back(line);
    }
  }
  m_lstLines = std::move(split);
}

void TPreparedSource::splitOneLineIf(std::string_view line, std::vector<std::string_view>& out) {
  const auto& p = PreparationPatterns::get();
  out.push_back(own(p.reThenRest.replaceAll(line, "Then")));
  out.push_back(own(trim(p.reElseRest.replaceAll(p.reUpToThen.replaceAll(line, ""), ""))));
  if (p.reElseWithText.search(line)) {
    out.push_back("Else");
    out.push_back(own(trim(p.reUpToElse.replaceAll(line, ""))));
  }
  out.push_back("End If");
}
