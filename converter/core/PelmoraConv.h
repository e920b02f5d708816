// The state of one conversion: the prepared source lines, the cursor with
// the parsed current line, the output depth, the procedure nesting, the
// Function being translated and the registries of type, array and With names.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/PelmoraGlb.h"
#include "lexer/PelmoraLine.h"

class TPelmoraConv {
 public:
  TPelmoraConv();

  // Builds the prepared line list from the source lines (see PelmoraConv.cpp).
  // Unchanged lines are not copied: the source lines must outlive the state.
  void cleanup(const std::vector<std::string>& lstVBA);
  void cleanup(std::vector<std::string>&& lstVBA) = delete;

  // Moves to the next prepared line and parses it; past the last line the
  // line object keeps the end marker.
  void advance();
  TPelmoraLine& getCurrentLine() { return *m_oCurrentLine; }
  int32_t getCurrentLineNumber() const { return m_iCurrentLineNumber; }
  std::string getLine(int32_t iLineNumber) const;
  std::string getCurrentLineAsString() const { return m_oCurrentLine->getLine(); }
  size_t getLineCount() const { return m_lstLines.size(); }
  std::vector<std::string> getLines() const;

  int32_t getDepth() const { return m_iDepth; }
  void indent() { ++m_iDepth; }
  void undent() {
    if (m_iDepth > 0) --m_iDepth;
  }

  int32_t getSubNestingValue() const { return m_iSubNesting; }
  void enterSub() { ++m_iSubNesting; }
  void leaveSub();

  void addGlobalName(const std::string& sName) { m_oNameRegistry->addGlobalName(sName); }
  void addLocalName(const std::string& sName) { m_oNameRegistry->addLocalName(sName); }
  bool isArrayName(const std::string& sName) const { return m_oNameRegistry->isArrayName(sName); }
  void addWithName(const std::string& sName) { m_oNameRegistry->addWithName(sName); }
  std::string getWithName() const { return m_oNameRegistry->getWithName(); }
  void popWithName() { m_oNameRegistry->popWithName(); }

  const std::string& getFunctionName() const { return m_sFunctionName; }
  void setFunctionName(const std::string& sFunctionName) { m_sFunctionName = sFunctionName; }

  void addTypeName(const std::string& sName) { m_lstTypeNames.push_back(sName); }
  // Compared without regard to letter case.
  bool isTypeName(const std::string& sName) const;

 private:
  void joinContinuedLines();
  void splitOneLineIfs();
  void splitOneLineIf(std::string_view line, std::vector<std::string_view>& out);
  // Keeps a line made by the preparation and gives its view.
  std::string_view own(std::string line);

  std::vector<std::string_view> m_lstLines;  // into the source or m_lstMadeLines
  std::deque<std::string> m_lstMadeLines;
  int32_t m_iCurrentLineNumber = -1;
  std::unique_ptr<TPelmoraGlb> m_oNameRegistry;
  std::unique_ptr<TPelmoraLine> m_oCurrentLine;
  int32_t m_iDepth = 0;
  int32_t m_iSubNesting = 0;
  std::string m_sFunctionName;
  std::vector<std::string> m_lstTypeNames;
};
