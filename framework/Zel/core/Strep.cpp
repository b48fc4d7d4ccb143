/*
 * Writes strings, booleans and numbers as text and reads them back. The readers move `it` forward
 * through needString, take or std::from_chars, and no further than `end`, which may come before
 * the text's own end. Malformed input ends in a RangeException, which throwExpected words with the
 * column. needEnd is a separate step for callers that want no text left over.
 */
#include "Zel/core/Strep.h"

#include <charconv>

namespace Zel {
namespace {

using Position = String8::IteratorConst;

bool isAtEnd(Position const& it, Position const& end) {
  return it.atEnd() || it.position() >= end.position();
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char take(Position& it, Position const& end, char const* expected) {
  if (isAtEnd(it, end)) throwExpected(expected, it);
  char const c = *it;
  ++it;
  return c;
}

// `it` stands after the backslash.
char takeEscape(Position& it, Position const& end) {
  char const* const expected = R"(an escape (\\, \' or \x and two hexadecimal digits))";
  // Kept so that an unknown kind or a bad digit is reported at the character after the backslash.
  // Text that runs out is reported where it ran out.
  Position const start = it;
  char const kind = take(it, end, expected);
  if (kind == '\\' || kind == '\'') return kind;
  if (kind == 'x') {
    // Braces evaluate left to right, so the high digit is read first; function arguments would
    // give no such order.
    char const digits[] = {take(it, end, expected), take(it, end, expected)};
    unsigned char byte = 0;
    // from_chars stops at the first character that is not hexadecimal, so `4g` leaves the pointer
    // one short of the end and is refused.
    if (std::from_chars(digits, std::end(digits), byte, 16).ptr == std::end(digits)) {
      return static_cast<char>(byte);
    }
  }
  throwExpected(expected, start);
}

}  // namespace

String8 valueToStrep(String8 const& value) {
  constexpr std::string_view hex = "0123456789abcdef";
  std::string text = "'";
  for (char const c : value.view()) {
    // Unsigned, since with a signed char the bytes from 0x80 up would compare below 0x20. Those
    // are copied unchanged, while 0x1f becomes `\x1f`.
    auto const byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'') {
      text += {'\\', c};
    } else if (byte < 0x20 || byte == 0x7f) {
      text += {'\\', 'x', hex[byte >> 4], hex[byte & 0xf]};
    } else {
      text += c;
    }
  }
  return text += '\'';
}

String8 sequenceToValue(Position& it, Position const& end, String8*) {
  needString(it, end, " '");
  std::string value;
  for (;;) {
    char const c = take(it, end, "a closing quote");
    if (c == '\'') return value;
    value += c == '\\' ? takeEscape(it, end) : c;
  }
}

template <Number T>
String8 valueToStrep(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else {
    char digits[32];
    return std::string_view(digits, std::to_chars(digits, std::end(digits), value).ptr);
  }
}

template <Number T>
T sequenceToValue(Position& it, Position const& end, T*) {
  needString(it, end, " ");
  T value{};
  if constexpr (std::is_same_v<T, bool>) {
    // The first letter only chooses the word; needString then demands all of it, so `tru` fails.
    value = *it == 't';
    if (!value && *it != 'f') throwExpected("true or false", it);
    needString(it, end, valueToStrep(value).view());
  } else {
    std::string_view const text = it.rest().substr(0, end.position() - it.position());
    auto const [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Covers missing digits as well as overflow: 300 for an unsigned char throws, with `it` still
    // at the number's start.
    if (error != std::errc()) throwExpected("a number within the type's range", it);
    it += static_cast<std::size_t>(stop - text.data());
  }
  return value;
}

// The template bodies are visible only here, so each type that Number admits needs its pair below.
template String8 valueToStrep(bool);
template bool sequenceToValue(Position&, Position const&, bool*);
template String8 valueToStrep(unsigned char);
template unsigned char sequenceToValue(Position&, Position const&, unsigned char*);
template String8 valueToStrep(unsigned int);
template unsigned int sequenceToValue(Position&, Position const&, unsigned int*);
template String8 valueToStrep(unsigned long long);
template unsigned long long sequenceToValue(Position&, Position const&, unsigned long long*);
template String8 valueToStrep(double);
template double sequenceToValue(Position&, Position const&, double*);

void needString(Position& it, Position const& end, std::string_view piece) {
  for (char const wanted : piece) {
    if (wanted == ' ') {
      while (!isAtEnd(it, end) && isSpace(*it)) ++it;
    } else if (!isAtEnd(it, end) && *it == wanted) {
      ++it;
    } else {
      piece.remove_prefix(piece.find_first_not_of(' '));
      throwExpected(String8("\"") + piece.substr(0, piece.find_last_not_of(' ') + 1) + "\"", it);
    }
  }
}

void throwExpected(String8 const& what, Position const& it) {
  throwRangeException("expected " + what + format(" at column %zu deserializing ", it.position()) +
                      it.string());
}

void rethrowFromDeserializeAttr(RangeException const& error, String8 const& key) {
  throwRangeException("attribute " + key + ": " + error.message());
}

// Trailing white space counts as junk too, since nothing here skips it.
void needEnd(Position const& it) {
  if (it.atEnd()) return;
  // The text is appended, not formatted, because it may hold zero bytes.
  auto const column = static_cast<long long>(it.position());
  throwRangeException(format("junk at column %lld deserializing ", column) + it.string());
}

}  // namespace Zel
