// The output writer: each line indented two blanks per nesting level and
// followed by the comment of the source line being translated.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "expr/PelmoraNoteCollector.h"
#include "source/PelmoraConv.h"

class TPelmoraWriter {
 public:
  // Comments are taken from the cursor's current line at the moment of
  // writing; the notes waiting in `notes`, if given, go to the line written,
  // and then each line's source line is kept too.
  explicit TPelmoraWriter(const TPelmoraConv& conv, TPelmoraNoteCollector* notes = nullptr)
      : m_oConv(conv), m_pNotes(notes) {}

  void writeLine(std::string text);
  // A line of the output's own making, without the source line's comment.
  void writeLineWithoutComment(std::string text);
  // The pieces joined with nothing between them.
  template <typename... Pieces>
  void writeLine(const std::string& first, const Pieces&... rest) {
    std::string line = first;
    (line.append(rest), ...);
    writeLine(std::move(line));
  }
  // Room for about this many lines, so that a long output is not copied as
  // it grows; room never filled takes no resident memory.
  void expectLines(size_t count) { m_lstOutput.reserve(count); }

  // A construct commented out for manual work: "// " + text + the marker.
  static std::string markManual(const std::string& text);

  // Lines written so far.
  size_t size() const { return m_lstOutput.size(); }
  int32_t getDepth() const { return m_iDepth; }
  void indent() { ++m_iDepth; }
  // Never below 0.
  void undent() {
    if (m_iDepth > 0) --m_iDepth;
  }

  std::vector<std::string> takeOutput() { return std::move(m_lstOutput); }
  // For each output line the 1-based source line it came from; empty unless
  // notes are kept.
  std::vector<int32_t> takeSourceLines() { return std::move(m_lstSourceLines); }

  // For the lifetime of the scope, the statement of each line written (not
  // a blank or commented-out line) stands between `before` and `after`.
  class TWrap {
   public:
    TWrap(TPelmoraWriter& writer, std::string before, std::string after);
    ~TWrap();
    TWrap(const TWrap&) = delete;
    TWrap& operator=(const TWrap&) = delete;

   private:
    TPelmoraWriter& m_oWriter;
  };

  // One nesting level for the lifetime of the scope.
  class TIndent {
   public:
    explicit TIndent(TPelmoraWriter& writer) : m_oWriter(writer) { m_oWriter.indent(); }
    ~TIndent() { m_oWriter.undent(); }
    TIndent(const TIndent&) = delete;
    TIndent& operator=(const TIndent&) = delete;

   private:
    TPelmoraWriter& m_oWriter;
  };

 private:
  const TPelmoraConv& m_oConv;
  TPelmoraNoteCollector* m_pNotes;
  void write(std::string text, bool withComment);

  int32_t m_iDepth = 0;
  std::string m_sWrapBefore;  // set by TWrap
  std::string m_sWrapAfter;
  std::vector<std::string> m_lstOutput;
  std::vector<int32_t> m_lstSourceLines;
};
