#include "source/PrepareSource.h"

#include "base/PelmoraText.h"
#include "lexer/PelmoraLine.h"
#include "lexer/PelmoraRegExCls.h"
#include "pelmora/PelmoraException.h"
#include "source/PelmoraCodeView.h"

namespace {

struct PreparationPatterns {
  TPelmoraREgExCls reContinuation{"(.*)_$", ""};
  TPelmoraREgExCls reThenRest{"(?i)Then .*", ""};
  TPelmoraREgExCls reUpToThen{"(?i).*Then ", ""};
  TPelmoraREgExCls reElseRest{"(?i)Else .*", ""};
  TPelmoraREgExCls reElseWithText{"(?i).*Else .+", ""};
  TPelmoraREgExCls reUpToElse{"(?i).*Else ", ""};
  TPelmoraREgExCls reThenColon{"(?i)Then:", ""};
  TPelmoraREgExCls reThenText{"(?i).*Then .+", ""};
  // The pieces of "(?i).*Then .+ Else .*", which as one pattern backtracks
  // over every "Then " of a long line.
  TPelmoraREgExCls reThenAndOne{"(?i)Then .", ""};
  TPelmoraREgExCls reSpaceElse{"(?i) Else ", ""};
  TPelmoraREgExCls reUpToLineBreak{".*", "", {.anchored = true}};
  TPelmoraREgExCls reNoBreakSpace{R"(\x{A0})", ""};
  TPelmoraREgExCls reElseIfLine{R"((?i)^ElseIf(?![\p{L}\p{N}_]))", ""};
  TPelmoraREgExCls reDirective{R"((?i)^#(ElseIf|Else|If|Const|End[ \t]+If)(?![\p{L}\p{N}_]))", ""};

  static const PreparationPatterns& get() {
    static const PreparationPatterns patterns;
    return patterns;
  }
};

// A line is continued by a final "_" that stands alone or after a blank; an
// identifier may end in "_" ("files_.Add f_").
bool endsWithContinuation(std::string_view line) {
  return line.ends_with('_') && (line.size() == 1 || isBlank(line[line.size() - 2]));
}

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Code pasted from a web page has a no-break space for every blank. In the
// code it is a blank; literals, references and the comment keep theirs.
std::string blankNoBreakSpaces(std::string_view line) {
  return TCodeView(line).replaced(PreparationPatterns::get().reNoBreakSpace, " ").text();
}

// The one-line-If tests need "Then " or "Then:" (any case); without "hen "
// or "hen:" the answer is no.
bool mayHoldThen(std::string_view line) {
  for (size_t i = 0; i + 4 <= line.size(); ++i) {
    if ((line[i] | 0x20) == 'h' && (line[i + 1] | 0x20) == 'e' && (line[i + 2] | 0x20) == 'n' &&
        (line[i + 3] == ' ' || line[i + 3] == ':'))
      return true;
  }
  return false;
}

// The tests see the code only: "Then" or "Else" in a literal, a reference
// or the comment counts for nothing.
bool isOneLineIf(const TCodeView& line) {
  const PreparationPatterns& p = PreparationPatterns::get();
  return TPreparedSource::hasThenElse(line.view()) || p.reThenText.search(line.code());
}

// The "Then:" of "If n = 0 Then: Exit Function" counts as "Then " when
// the line is no one-line If without it; the view then holds the blank.
bool readAsOneLineIf(TCodeView& viewed) {
  if (isOneLineIf(viewed)) return true;
  TPelmoraMatch m;
  if (!PreparationPatterns::get().reThenColon.search(viewed.view(), m)) return false;
  viewed.setByte(m.start() + 4, ' ');
  return isOneLineIf(viewed);
}

// The text after a first word "Else" (any case) and a blank, trimmed;
// nothing when the line begins otherwise.
std::string_view restAfterElse(std::string_view line) {
  if (line.size() < 5 || asciiLower(line.substr(0, 4)) != "else" || !isBlank(line[4])) return {};
  return trimView(line.substr(5));
}

}  // namespace

std::vector<std::string> TPreparedSource::lines() const {
  std::vector<std::string> texts;
  texts.reserve(m_lstLines.size());
  for (const TPreparedLine& line : m_lstLines) texts.emplace_back(line.sText);
  return texts;
}

std::string_view TPreparedSource::own(std::string line) {
  return m_lstMadeLines.emplace_back(std::move(line));
}

// The first "Then " with a character after it; then " Else " further on,
// before the next line-break character ("." takes none).
bool TPreparedSource::hasThenElse(std::string_view iLine) {
  const PreparationPatterns& p = PreparationPatterns::get();
  TPelmoraMatch m;
  size_t from = 0;
  while (p.reThenAndOne.search(iLine.substr(from), m)) {
    const size_t body = from + m.start() + m.length();
    const std::string_view rest = iLine.substr(body);
    const size_t bodyEnd = body + (p.reUpToLineBreak.search(rest, m) ? m.length() : 0);
    if (p.reSpaceElse.search(iLine.substr(body, bodyEnd - body), m)) return true;
    from = bodyEnd;
  }
  return false;
}

bool TPreparedSource::isOneLineIf(std::string_view iLine) {
  return mayHoldThen(iLine) && ::isOneLineIf(TCodeView(iLine));
}

// Source preparation: no-break spaces in code made blanks, blank lines
// dropped, continued lines joined, conditional compilation flagged,
// one-line If statements split into blocks, and the end marker appended.
void TPreparedSource::cleanup(const std::vector<std::string>& lstVBA) {
  m_lstLines.reserve(lstVBA.size() + 1);
  for (size_t i = 0; i < lstVBA.size(); ++i) {
    std::string_view line = lstVBA[i];
    if (line.find(kNoBreakSpace) != std::string_view::npos) line = own(blankNoBreakSpaces(line));
    const std::string_view trimmed = trimView(line);
    if (!trimmed.empty()) m_lstLines.push_back({trimmed, static_cast<int32_t>(i + 1)});
  }
  joinContinuedLines();
  flagConditionalLines();
  splitOneLineIfs();
  m_lstLines.push_back({TPelmoraLine::kEndMarker, static_cast<int32_t>(lstVBA.size())});
}

// A continued line takes the next line, already joined, in place of the
// underscore; so a chain of continued lines collapses into one.
void TPreparedSource::joinContinuedLines() {
  const auto& p = PreparationPatterns::get();
  TPelmoraMatch m;
  std::vector<TPreparedLine> joined;
  joined.reserve(m_lstLines.size());
  std::string pending;
  int32_t pendingFrom = 0;  // source line of the chain's first line
  for (size_t i = 0; i < m_lstLines.size(); ++i) {
    const TPreparedLine& line = m_lstLines[i];
    if (endsWithContinuation(line.sText) && p.reContinuation.search(line.sText, m)) {
      if (i + 1 == m_lstLines.size()) {
        TPelmoraException error("Line continuation at end of source", static_cast<int32_t>(i),
                                std::string(line.sText));
        error.setSourceLine(line.iSourceLine);
        throw error;
      }
      if (pendingFrom == 0) pendingFrom = line.iSourceLine;
      pending += m.group(line.sText, 1);
      continue;
    }
    if (pendingFrom != 0) {
      pending += line.sText;
      joined.push_back({own(std::move(pending)), pendingFrom});
      pending.clear();
      pendingFrom = 0;
    } else {
      joined.push_back(line);
    }
  }
  m_lstLines = std::move(joined);
}

// "#If" opens a frame, "#ElseIf" and "#Else" put it in a later branch,
// "#End If" closes it; a directive without its frame changes nothing. The
// directives and the lines in a later branch of any open frame are flagged:
// only the first branch is converted.
void TPreparedSource::flagConditionalLines() {
  const auto& p = PreparationPatterns::get();
  TPelmoraMatch m;
  std::vector<bool> frames;  // the open frames: in a later branch?
  int framesInLaterBranch = 0;
  for (TPreparedLine& line : m_lstLines) {
    if (!line.sText.starts_with('#') || !p.reDirective.search(line.sText, m)) {
      line.bConditional = framesInLaterBranch > 0;
      continue;
    }
    line.bConditional = true;
    const std::string directive = asciiLower(m.group(line.sText, 1));
    if (directive == "if") {
      frames.push_back(false);
    } else if (directive == "else" || directive == "elseif") {
      if (!frames.empty() && !frames.back()) {
        frames.back() = true;
        ++framesInLaterBranch;
      }
    } else if (directive != "const" && !frames.empty()) {  // #End If
      if (frames.back()) --framesInLaterBranch;
      frames.pop_back();
    }
  }
}

// Each line is tested on its own and the lines a split inserts are not
// tested again. An ElseIf line is left whole: the If translator reads a
// statement after its Then, while a split's "End If" would close the whole
// If. "Else If c Then b" becomes "Else" and the one-line If after it.
void TPreparedSource::splitOneLineIfs() {
  const auto& p = PreparationPatterns::get();
  std::vector<TPreparedLine> split;
  split.reserve(m_lstLines.size() + 1);  // and the end marker
  for (const TPreparedLine& line : m_lstLines) {
    if (line.bConditional || !mayHoldThen(line.sText) || p.reElseIfLine.search(line.sText)) {
      split.push_back(line);
      continue;
    }
    try {
      const std::string_view afterElse = restAfterElse(line.sText);
      if (!afterElse.empty()) {
        TCodeView rest(afterElse);
        if (readAsOneLineIf(rest)) {
          split.push_back({"Else", line.iSourceLine});
          splitOneLineIf(rest, line.iSourceLine, split);
          continue;
        }
      }
      TCodeView viewed(line.sText);
      if (readAsOneLineIf(viewed))
        splitOneLineIf(viewed, line.iSourceLine, split);
      else
        split.push_back(line);
    } catch (TPelmoraException& error) {
      error.setSourceLine(line.iSourceLine);
      throw;
    }
  }
  m_lstLines = std::move(split);
}

// The spans are found in the view and cut out of the line.
void TPreparedSource::splitOneLineIf(const TCodeView& line, int32_t sourceLine,
                                     std::vector<TPreparedLine>& out) {
  const auto& p = PreparationPatterns::get();
  out.push_back({own(line.replaced(p.reThenRest, "Then").text()), sourceLine});
  const TCodeView thenPart = line.replaced(p.reUpToThen, "").replaced(p.reElseRest, "");
  out.push_back({own(trim(thenPart.text())), sourceLine});
  if (p.reElseWithText.search(line.view())) {
    out.push_back({"Else", sourceLine});
    out.push_back({own(trim(line.replaced(p.reUpToElse, "").text())), sourceLine});
  }
  out.push_back({"End If", sourceLine});
}
