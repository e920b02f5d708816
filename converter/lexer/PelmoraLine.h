// One prepared source line with its token cursor.
//
// Text is UTF-8. parseLine prepares a raw line (comment split off, string
// literals and bracketed references rewritten, declaration words made
// canonical); the token operations then hand out typed, converted tokens from
// the front of what is left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lexer/PelmoraRegExCls.h"
#include "lexer/PelmoraTables.h"

class TPelmoraLine {
 public:
  // The prepared line that follows the last source line.
  static constexpr std::string_view kEndMarker = "(EOF)";
  // Counted look-aheads allowed in a row without taking a token.
  static constexpr int kPeekLimit = 1000;
  // Bytes 0xFF never occur in UTF-8 text, so the mark cannot be forged.
  static constexpr std::string_view kMarkedTo = "\xFFTo\xFF";

  // Line preparation. Throws TPelmoraException for a line that is not UTF-8.
  TPelmoraLine& parseLine(std::string_view iLine);

  // The unread part of the prepared text, trimmed.
  std::string getLine() const;
  // Where the unread part begins now, and the prepared text, trimmed, from
  // such a place on (until the line is prepared anew).
  size_t getPosition() const { return m_iConvertedPos; }
  std::string getLineFrom(size_t position) const;
  bool hasComment() const { return !m_sComment.empty(); }
  const std::string& getComment() const { return m_sComment; }
  std::string getOriginal() const;
  // True when the preparation made "Function Get..." of "Property Get ...".
  bool isPropertyGet() const { return m_bPropertyGet; }
  // The 1-based source line the line was read from, as the cursor tells it
  // (a line prepared anew keeps it); 0 when not told.
  int32_t getSourceLine() const { return m_iSourceLine; }
  void setSourceLine(int32_t iSourceLine) { m_iSourceLine = iSourceLine; }

  // Tokens. peek counts against the look-ahead limit and throws
  // TPelmoraLoopingException past it: the limit holds for the look-aheads
  // since parseLine or since a getToken(true) last took a token. The token
  // texts returned stay valid until the next token operation.
  const std::string& peek();
  // Counted look-aheads since parseLine, all of them.
  int getPeekCount() const { return m_iPeekCount; }
  // A counted look-ahead: true on the end marker line.
  bool atEnd() { return peek() == kEndMarker; }
  // A counted look-ahead: nothing left to take, at the line's end or at the
  // end marker, which is never taken (a line may hold its text).
  bool nothingLeft() {
    const std::string& next = peek();
    return next.empty() || next == kEndMarker;
  }
  // The type of the token read or looked at last.
  TTokenType peekTokenType() const { return m_oTokenType; }
  const std::string& getToken(bool iAdvance);
  const std::string& getCurrentToken() const { return m_sToken; }
  bool hasToken() const { return !m_sToken.empty(); }
  // The type character dropped from the current token ("%" of "n%"), or "".
  std::string_view getTypeCharacter() const {
    return std::string_view(&m_cTypeCharacter, m_cTypeCharacter ? 1 : 0);
  }
  // True once a ":" has been taken since the line was prepared: the
  // statement being read is not the line's first.
  bool colonTaken() const { return m_bColonTaken; }
  // Takes the next token, whatever it is: a missing keyword is no error.
  void skipToken() { getToken(true); }
  // The next identifier is read as a member name, as after ".": a word that
  // is reserved in the script keeps its spelling. Until a token is taken.
  void readNextAsMember();
  // Takes the remaining tokens, operators rewritten, joined without blanks.
  std::string getRest();
  // What reading the line found that leaves its statement for manual work
  // even when every token was read. Forgotten when the line is prepared anew.
  enum class TFault : uint8_t {  // one bit each
    UnclosedList = 1,        // an argument list ran to the end of the line
    MemberOutsideWith = 2,   // a ".member" with no With object to go in front
  };
  void rememberFault(TFault fault) { m_iFaults |= static_cast<uint8_t>(fault); }
  bool hasFault() const { return m_iFaults != 0; }

  // The canonical spelling of a keyword, or the text unchanged.
  static std::string canonicalSpelling(std::string_view text);
  // The string literal at the front of a text that begins with a double quote.
  static std::string getStr(std::string_view text);

 private:
  // Line preparation: a string literal and a bracketed reference, each as
  // written, appended in JavaScript form.
  void getString(std::string_view text);
  void getBracketed(std::string_view text);
  static void canonicalize(std::string& text, bool& propertyGet);

  // Tokenizer helpers.
  static const std::string* canonicalKeyword(std::string_view text);
  std::string_view remaining() const;
  void consume(size_t length);
  void skipBlanks();
  size_t matchEntry(size_t fromEntry, size_t& length);
  void traceMatch(size_t entry, size_t length) const;
  void scanToken();

  int m_iPeekCount = 0;
  int m_iPeeksWithoutProgress = 0;
  std::string m_sOriginal;
  std::string m_sToken;
  char m_cTypeCharacter = 0;  // dropped from m_sToken
  std::string m_sComment;
  TTokenType m_oTokenType = TTokenType::None;
  std::string m_sConverted;   // the prepared text; tokens are taken from
  size_t m_iConvertedPos = 0; // this offset on
  bool m_bEndMarker = false;
  bool m_bAfterMemberDot = false;  // the last token taken was "." (or "!")
  bool m_bColonTaken = false;      // a ":" was taken on the line
  bool m_bPropertyGet = false;
  uint8_t m_iFaults = 0;  // TFault bits
  int32_t m_iSourceLine = 0;
  TPelmoraMatch m_oMatch;

  // The last scan, reused while the cursor stays where it began: a token is
  // looked at many times before it is taken.
  struct TScan {
    size_t pos = std::string::npos;  // where the scan began
    size_t tokenPos = 0;             // where the token begins, past thrown-away words
    size_t length = 0;               // source bytes the token takes
    TTokenType type = TTokenType::None;
    std::string token;               // converted text, until moved to m_sToken
    // The canonical spelling once looked up: a keyword's, a reserved name's
    // (`renamed`), or m_sToken itself when this is null.
    const std::string* keyword = nullptr;
    std::string renamed;             // a name the script reserves, with its "_"
    bool hasResult = false;
  };
  TScan m_oScan;
  bool m_bTokenFromScan = false;  // m_sToken already holds the scan's token
};
