#include "Diagnostics.h"

#include "QuotedLine.h"

namespace {

// "FILE:LINE: " or, with the line unknown, "FILE: ".
std::string location(const std::string& sName, int iFileLine) {
  return iFileLine > 0 ? sName + ":" + std::to_string(iFileLine) + ": " : sName + ": ";
}

}  // namespace

std::string diagnosticName(const std::string& sPath) { return sPath == "-" ? "<stdin>" : sPath; }

int fileLineOf(int iSourceLine, const TSourceText& source) {
  return iSourceLine > 0 ? iSourceLine + source.m_iHeaderLines : 0;
}

std::string describeConversionError(const std::string& sName, const TPelmoraException& error,
                                    const TSourceText& source) {
  const int sourceLine = error.getSourceLine();
  std::string text = location(sName, fileLineOf(sourceLine, source)) + "error: " +
                     shortenQuotes(error.getMessage()) + "\n";
  if (sourceLine > 0 && static_cast<size_t>(sourceLine) <= source.m_lstLines.size())
    text += "    " + quoteLine(source.m_lstLines[sourceLine - 1]) + "\n";
  if (const auto& block = error.getOpenBlock())
    text += location(sName, fileLineOf(block->iSourceLine, source)) + "note: this " +
            block->sKind + " block is never closed\n";
  return text;
}

std::string describeNote(const std::string& sName, const TPelmoraNote& note,
                         const TSourceText& source) {
  return location(sName, fileLineOf(note.iSourceLine, source)) + "note: " + note.sSentence +
         " [" + note.sIdentifier + "]\n";
}

std::string describeFailure(const std::string& sName, const std::string& sMessage) {
  return location(sName, 0) + "error: " + shortenQuotes(sMessage) + "\n";
}

std::string describeUndefinedName(const std::string& sName, const TUndefinedName& name,
                                  const TSourceText& source) {
  return location(sName, fileLineOf(name.iSourceLine, source)) + "warning: '" + name.sName +
         "' is not defined in the project or the runtime [undefined-name]\n";
}
