// The statement translator: the main loop of a conversion, the dispatcher
// that routes each statement by its first token, and one translator per
// statement kind. One object per conversion.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "expr/PelmoraExpression.h"
#include "expr/PelmoraGlb.h"
#include "expr/PelmoraNoteCollector.h"
#include "expr/PelmoraSignatures.h"
#include "pelmora/PelmoraException.h"
#include "pelmora/PelmoraNotes.h"
#include "source/PelmoraConv.h"
#include "statements/PelmoraErrorFlow.h"
#include "statements/PelmoraWriter.h"

class TClassNames;
class TProjectNames;

// One statement at module level: the prepared line it begins on and the
// output lines it wrote, [iFirstOutput, iEndOutput).
struct TModuleStatement {
  int32_t iLine;
  size_t iFirstOutput;
  size_t iEndOutput;
};

class TPelmoraTranslator {
 public:
  // Blocks open at once before a conversion refuses to go deeper.
  static constexpr int kMaxBlockNesting = 256;

  // With `iKeepNotes`, the conversion keeps notes where the JavaScript
  // means something else than the VBA; the output is the same either way.
  // With `iExact`, it writes VBA's meaning where a note would be given, and
  // notes only what stays different.
  explicit TPelmoraTranslator(bool iKeepNotes = false, bool iExact = false);
  // A class module: the class's names are read and the procedure being
  // translated is told to them; each statement at module level is recorded
  // in `statements`, so that the module layer can place its lines.
  TPelmoraTranslator(bool iKeepNotes, bool iExact, TClassNames& classNames,
                     std::vector<TModuleStatement>& statements);
  TPelmoraTranslator(const TPelmoraTranslator&) = delete;
  TPelmoraTranslator& operator=(const TPelmoraTranslator&) = delete;

  // The public names of the project's other modules, which the module's
  // names may reach; `names` outlives the translator.
  void useProjectNames(const TProjectNames* names) { m_oNames.setProjectNames(names); }
  // Exact mode: the procedures calls may reach, read from all the modules
  // converted together (outlineProcedures), `module` among them; without
  // it a standard module reads its own. `table` outlives the translator.
  void useProcedureTable(const TProcedureTable* table, std::string module) {
    m_pSharedProcedures = table;
    m_sProcedureModule = std::move(module);
  }

  // Prepares the source lines and translates them statement by statement up
  // to the end marker; then every opened block must have been closed.
  std::vector<std::string> conversionPelmora(const std::vector<std::string>& lstVBACode);
  // The notes of the conversion, once it has returned; none unless kept.
  std::vector<TPelmoraNote> takeNotes();
  // The source line of each output line, once it has returned; kept with
  // the notes only.
  std::vector<int32_t> takeSourceLines() { return m_oWriter.takeSourceLines(); }

 private:
  // What a block's body loop does at the end of the source.
  enum class TAtEnd {
    Close,  // the block ends quietly
    Fail,   // the dispatcher raises "Unexpected end of file"
  };

  // Keeps the block (its kind and source line) on the stack of open blocks
  // while its translator runs; fails past kMaxBlockNesting.
  class TBlockScope {
   public:
    TBlockScope(TPelmoraTranslator& owner, const char* kind);
    ~TBlockScope();
    void setKind(const char* kind);
    TBlockScope(const TBlockScope&) = delete;
    TBlockScope& operator=(const TBlockScope&) = delete;

   private:
    TPelmoraTranslator& m_oOwner;
  };

  TPelmoraLine& line() { return m_oConv.getCurrentLine(); }
  void writeLine(std::string text) { m_oWriter.writeLine(std::move(text)); }
  template <typename... Pieces>
  void writeLine(const std::string& first, const Pieces&... rest) {
    m_oWriter.writeLine(first, rest...);
  }
  void writeLineWithoutComment(std::string text) {
    m_oWriter.writeLineWithoutComment(std::move(text));
  }
  static std::string markManual(const std::string& text) {
    return TPelmoraWriter::markManual(text);
  }
  // What only notes need is not worked out without them.
  bool keepsNotes() const { return m_pNotes != nullptr; }
  // A note for the next line written, when notes are kept.
  void addNote(TNoteKind kind, std::string_view first = {}, std::string_view second = {}) {
    if (m_pNotes) m_pNotes->add(kind, first, second);
  }
  // The notes waiting are about text written for manual work, or not at all.
  void discardNotes() {
    if (m_pNotes) m_pNotes->discardPending();
  }
  void passEmptyLine();
  void skipEmptyLines();
  // After an opening line or a declaration: past a ":" the next statement
  // follows on this line, otherwise on the next line.
  void nextStatement();
  // After a block's closing line: past a ":" the statements after the block
  // follow on this line; otherwise, and after a ":" that ends the line, on
  // the next line.
  void nextStatementAfterBlock();
  bool isTokenType(TTokenType type) { return line().peekTokenType() == type; }
  // Counted look-aheads, one per closer until one matches.
  bool nextIsOneOf(std::initializer_list<std::string_view> closers);
  // The statements of a body, up to the next token that is one of `closers`.
  void translateUntil(std::initializer_list<std::string_view> closers, TAtEnd atEnd);

  void registerProcedures(const std::vector<std::string>& lstVBACode);

  // Dispatcher.
  void translate();
  void translatePunt();
  // A statement that begins with a PUNT token: written for manual work, or
  // kept as a plain comment when there is nothing to do.
  void translatePuntStatement(const std::string& token);
  void translateOther();
  // A block asked for one more statement at the end of the source; the
  // error names the innermost open block, or `innermost` when given.
  [[noreturn]] void raiseUnexpectedEnd(const TPelmoraOpenBlock* innermost = nullptr);

  // Assignments and calls.
  void translateAssignment();
  void translateAssignment(const std::string* rereadSource);
  void translateCall();
  std::string convertedForAssignment(const std::string& name, const std::string& type,
                                     std::string value);
  std::string readArguments(bool iStatement);
  std::vector<TArgument> readArgumentList(bool iStatement);
  bool needsManualWork();
  void writeForManualWork(const std::string& source);

  // Declarations.
  void translateDim();
  // A loop is open around the statement.
  bool isInsideLoop() const;
  void translateArrayDim(const std::string& name, const std::string& typeText,
                         const std::vector<std::string>& bounds);

  // Procedures.
  void translateSub();
  void translateFunction();
  std::string translateParameters();
  // Exact mode: the procedure being translated takes the parameter as a
  // cell, which is the caller's variable; and the parameter's default then.
  bool takesAsCell(const std::string& parameter) const;
  std::string parameterDefault(const std::string& name, std::string defaultText);
  void writeExactFunctionResult(const std::string& name, const std::string& declaredResult);
  // The body up to `closer`; in exact mode in the form its error handling
  // needs. Gives true when it wrote the procedure's last return, `finalReturn`.
  bool translateProcedureBody(std::string_view closer, TAtEnd atEnd,
                              const std::string& finalReturn);
  void translateExit();

  // Conditionals.
  void translateIf();
  void translateSelect();
  void translateCase(const std::string& selector, TValueKind selectorKind, int clauseIndex);
  static std::string parenthesizeCaseValue(const std::string& value);
  std::string readExactBounds(std::string* subscripts = nullptr);
  std::string classArrayReference(const std::string& name) const;
  bool readMemberPath(std::string& name);
  void translateArrayMember(const std::string& typeName, const std::string& member,
                            const std::string& memberType, const std::string& bounds);
  std::string exactElementStart(const std::string& type, bool makesObjects) const;
  void translateExactArray(bool redim, bool preserve, const std::string& name,
                           const std::string& declaredType, bool makesObjects,
                           const std::string& bounds);
  std::string exactCaseComparison(std::string_view token, const std::string& selector,
                                  TValueKind selectorKind, const std::string& value);

  // Loops.
  void translateFor();
  void translateForEach();
  void translateForBody();
  void translateDo();
  void translateWhile();

  // Class modules (PelmoraClassStatements.cpp).
  bool inClass() const { return m_oNames.getClassNames() != nullptr; }
  // The procedure `name` whose header is the current line is entered; gives
  // the head of its first line: "function Name", or the class member's.
  std::string enterProcedure(const std::string& name);
  void leaveProcedure();
  // The result variable of the Function entered ("_" + this); empty for a setter.
  std::string functionResult(const std::string& name) const;
  // Event and Implements lines, which the class states in its own way.
  bool isClassDeclaration() const;
  void translateClassDeclaration();
  void translateRaiseEvent();
  // "m.Cell(r, c) = v" as "m.setCell(r, c, v)" for an indexed property with
  // a setter; empty for any other assignment.
  std::string indexedSetterCall(const std::string& target, const std::string& value) const;

  // Type, Enum, With and On Error.
  void translateType();
  // The next token is "Enum" (any letter case) and a name follows it.
  bool isEnumHeader();
  void translateEnum();
  void translateEnumMember(const std::string& enumName, const std::string& text,
                           std::string& previous);
  void translateWith();
  bool isMetWithNothing(const std::string& name);

  // Exact mode's statements that write VBA's meaning
  // (PelmoraExactStatements.cpp): "Mid(s, 2, 1) = t", "LSet s = t" and
  // "RSet s = t", assignments to an item ("d(k) = v"), Static variables.
  bool translateTextStatement();
  std::string itemAssignment(const std::string& target, const std::string& value) const;
  bool isStaticDeclaration();
  void readStaticProcedure();
  void writeStaticVariable(const std::string& name, const std::string& startValue,
                           const std::string& typeText);
  void translateOnError();
  // The catch line at the handler's label, which it takes.
  void writeExactCatch(const std::string& label);

  // Error handling and jumps in exact mode (PelmoraErrorHandling.cpp).
  void translateSteps(std::string_view closer, TAtEnd atEnd, const std::string& finalReturn);
  void translateStepsBody(std::string_view closer, TAtEnd atEnd);
  bool takeStep();
  void writeStepsCatch();
  // The current statement is a label.
  bool isLabelAhead();
  // The current statement is a label of the procedure's level: gives its name.
  std::string labelAhead();
  // A label that ends a loop's body, gone to from inside the loop: the GoTo
  // continues the loop and the label is written as a comment.
  bool isLoopEndLabelAhead();
  void translateLoopEndLabel();
  // A GoTo, Resume or On Error statement (a PUNT token) written with VBA's
  // meaning; false when it is left to the line-by-line form.
  bool translateExactJump(const std::string& token);
  // "On Error Resume Next", "On Error GoTo 0" or "On Error GoTo label".
  void translateExactOnError(const std::string& target);
  // Takes the GoTo or Resume and its target; `resets` ends a running handler.
  void translateJump(const std::string& step, const std::string& resets);
  // Resume and Resume Next find no step inside a block.
  void noteResumeInBlock();
  // An assignment or call that catches its own error while On Error Resume
  // Next is in force.
  void translateTrapping(bool isCall);

  // Notes of declarations and Option statements (PelmoraStatementNotes.cpp).
  // Each returns true when it gave a note.
  bool noteStartValue(const std::string& type);
  bool noteArrayBounds(const std::vector<std::string>& lowerBounds);
  void noteFunctionResult(const std::string& resultType, const std::string& returnVariable);
  // The statement assigns to `name`: a ByRef parameter's first assignment
  // changed the caller's variable in VBA.
  void noteByRefAssignment(const std::string& name);
  void noteModuleOption(const std::string& statement);

  TPelmoraConv m_oConv;
  TPelmoraGlb m_oNames;
  const bool m_bExact;
  std::unique_ptr<TPelmoraNoteCollector> m_pNotes;  // null unless notes are kept
  TPelmoraWriter m_oWriter{m_oConv, m_pNotes.get()};
  TPelmoraExpression m_oExpr{m_oConv.getCurrentLine(), m_oNames, m_pNotes.get(), m_bExact};
  std::vector<TPelmoraOpenBlock> m_lstOpenBlocks;
  TErrorFlow m_oErrorFlow;           // the procedure's, in exact mode
  bool m_bTrapsEachStatement = false;  // On Error Resume Next in force, as the lines read
  bool m_bExitClearsErr = false;       // Exit Sub and Exit Function clear Err here
  int m_iNextStep = 0;                 // the next statement's step (TErrorFlow::bStatementSteps)
  int32_t m_iRereadLine = -1;  // the prepared line last re-read for a comma after a name
  int m_iWithNewCount = 0;     // "With New" blocks so far: each names its object
  int32_t m_iStartValueNoteLine = 0;  // the source line of the last note on start values
  std::vector<TModuleStatement>* m_pModuleStatements = nullptr;  // a class module's
  // Exact mode: the procedures of a standard module, read before its first line.
  TProcedureTable m_oProcedures;
  // Exact mode: namesMetWithNothing of the module, read when first asked.
  std::optional<std::unordered_set<std::string>> m_oNothingNames;
  const TProcedureTable* m_pSharedProcedures = nullptr;
  std::string m_sProcedureModule;
  bool m_bStaticProcedure = false;  // exact mode: the procedure is declared Static
};
