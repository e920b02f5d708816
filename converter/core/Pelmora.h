// The converter: VBA source lines in, JavaScript lines out.
//
//   std::vector<std::string> js = TPelmora::convert(vbaLines);
//
// Lines must be UTF-8 text without line ends; any other input is refused
// with TPelmoraException "Input is not valid UTF-8 (source line N)". Decoding
// other encodings is the caller's job. A conversion that fails throws
// TPelmoraException (message, prepared line number and text) or, when the
// look-ahead limit of a line is exceeded, std::runtime_error with the message
// "Looping because of illegal input: " and the line. Each call is an
// independent conversion; calls on different threads do not interfere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPelmoraConv;
class TPelmoraLine;

class TPelmora {
 public:
  static std::vector<std::string> convert(const std::vector<std::string>& lstVBACode);

  // Blocks open at once before a conversion refuses to go deeper.
  static constexpr int kMaxBlockNesting = 256;

  TPelmora();
  ~TPelmora();
  TPelmora(const TPelmora&) = delete;
  TPelmora& operator=(const TPelmora&) = delete;

 private:
  std::vector<std::string> conversionPelmora(const std::vector<std::string>& lstVBACode);

  // Output writer and shared helpers.
  void writeLine(const std::string& text);
  template <typename... Pieces>
  void writeLine(const std::string& first, const Pieces&... rest) {
    std::string line = first;
    (line.append(rest), ...);
    writeLine(line);
  }
  static std::string markManual(const std::string& text);
  static std::string markManual(const std::string& p1, const std::string& p2,
                                const std::string& p3);
  void declareName(const std::string& name);
  void passEmptyLine();
  void skipEmptyLines();
  bool isTokenType(const std::string& type);
  TPelmoraLine& line();

  // Counts the blocks open around a block translator's body.
  class TBlockScope {
   public:
    explicit TBlockScope(TPelmora& owner);
    ~TBlockScope();
    TBlockScope(const TBlockScope&) = delete;
    TBlockScope& operator=(const TBlockScope&) = delete;

   private:
    TPelmora& m_owner;
  };

  // Dispatcher.
  void translate();
  void translatePunt();
  void translateOther();
  [[noreturn]] void raiseUnexpectedEnd();

  // Assignments and calls.
  void translateAssignment();
  void translateCall();

  // Declarations.
  void translateDim();
  void translateArrayDim(const std::string& name, const std::string& typeText,
                         const std::vector<std::string>& bounds);

  // Procedures.
  void translateSub();
  void translateFunction();
  std::string translateParameters();
  void translateExit();

  // Conditionals.
  void translateIf();
  void translateSelect();
  void translateCase(const std::string& selector, int clauseIndex);
  static std::string parenthesizeCaseValue(const std::string& value);

  // Loops.
  void translateFor();
  void translateForEach();
  void translateForBody();
  void translateDo();
  void translateWhile();

  // Type, With and On Error.
  void translateType();
  void translateWith();
  void translateOnError();

  std::unique_ptr<TPelmoraConv> m_oConv;
  std::vector<std::string> m_lstOutput;
  int m_iOpenBlocks = 0;
  int32_t m_iRereadLine = -1;  // the prepared line last re-read for a comma after a name
};
