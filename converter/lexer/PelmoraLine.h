// One prepared source line with its token cursor, and the expression
// operations that read from it.
//
// Text is UTF-8. parseLine prepares a raw line (comment split off, string
// literals and bracketed references rewritten, declaration words made
// canonical); the token operations then hand out typed, converted tokens from
// the front of what is left.
#pragma once

#include <string>
#include <string_view>

#include "lexer/PelmoraRegExCls.h"

class TPelmoraGlb;

class TPelmoraLine {
 public:
  TPelmoraLine();
  explicit TPelmoraLine(TPelmoraGlb* iGlobalState);

  // Line preparation. Throws TPelmoraException for a line that is not UTF-8.
  TPelmoraLine& parseLine(std::string_view iLine);

  // The unread part of the prepared text, trimmed.
  std::string getLine() const;
  bool hasComment() const { return !m_sComment.empty(); }
  const std::string& getComment() const { return m_sComment; }
  std::string getOriginal() const;

  // Tokens. peek counts against the look-ahead limit of the line. The token
  // texts returned stay valid until the next token operation.
  const std::string& peek();
  const std::string& peekTokenType() const { return *m_sTokenType; }
  const std::string& getToken(bool iAdvance);
  const std::string& getCurrentToken() const { return m_sToken; }
  bool hasToken() const { return !m_sToken.empty(); }
  void eat(std::string_view iExpected);
  std::string getRest();

  // Expressions and names.
  std::string getExpression();
  std::string getName();
  // With `markTo`, each To keyword of the group is written as kMarkedTo.
  std::string getBalancedParentheses(bool markTo = false);

  // The canonical spelling of a keyword, or the text unchanged.
  static std::string toUpperCase(std::string_view text);
  // The string literal at the front of a text that begins with a double quote.
  static std::string getStr(std::string_view text);

  static constexpr int kPeekLimit = 1000;
  // Bytes 0xFF never occur in UTF-8 text, so the mark cannot be forged.
  static constexpr std::string_view kMarkedTo = "\xFFTo\xFF";

 private:
  // Line preparation.
  std::string_view getString(std::string_view text);
  std::string_view getBracketed(std::string_view text);
  static void canonicalize(std::string& text);

  // Tokenizer helpers.
  std::string_view remaining() const;
  void consume(size_t length);
  void skipBlanks();
  size_t matchEntry(size_t fromEntry, size_t& length);
  void scanToken();
  bool isEndMarker() const { return m_bEndMarker; }

  // Expression grammar, loosest binding first.
  std::string getArg();
  std::string getLogic();
  std::string getNotOp();
  std::string getCompare();
  std::string getUnary();
  std::string getArithmeticOp();
  std::string getFactor();
  static std::string setParentheses(const std::string& text);

  // Argument lists and subscripts.
  std::string getExpressionList();
  static std::string setBrackets(const std::string& text);

  std::string withName() const;
  bool isArrayName(const std::string& name) const;

  int m_iPeekCount = 0;
  std::string m_sOriginal;
  std::string m_sToken;
  std::string m_sComment;
  static const std::string kNoTokenType;
  const std::string* m_sTokenType = &kNoTokenType;  // a type name of the token table
  std::string m_sConverted;   // the prepared text; tokens are taken from
  size_t m_iConvertedPos = 0; // this offset on
  bool m_bEndMarker = false;
  TPelmoraGlb* m_oGlobalState = nullptr;
  TPelmoraMatch m_oMatch;

  // The last scan, reused while the cursor stays where it began: a token is
  // looked at many times before it is taken.
  struct TScan {
    size_t pos = std::string::npos;  // where the scan began
    size_t tokenPos = 0;             // where the token begins, past thrown-away words
    size_t length = 0;               // source bytes the token takes
    const std::string* type = nullptr;
    bool isNumber = false;
    std::string token;               // converted text
    std::string result;              // canonical spelling, once computed
    bool hasResult = false;
  };
  TScan m_oScan;
  bool m_bTokenFromScan = false;  // m_sToken already holds the scan's token
};
