// Words in any script. A word character is "_" or a Unicode letter or
// number, as the token patterns know them: the same classes decide where an
// identifier or a keyword ends and what counts as a whole word elsewhere.
#pragma once

#include <cstddef>
#include <string_view>

// Bytes of word characters at the front of a text.
size_t wordLength(std::string_view text);

// True when the character that begins at byte `pos` is a word character.
bool isWordCharAt(std::string_view text, size_t pos);

// True when the character that ends just before byte `pos` is a word character.
bool isWordCharBefore(std::string_view text, size_t pos);

// True when the whole text is one word: a letter, then letters, digits or "_".
bool isWord(std::string_view text);
