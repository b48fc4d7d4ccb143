// What tests of values share: awkward texts, the three printed forms and a trip through a log.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "Zel/attrlog/Out.h"
#include "Zel/core/Strep.h"

namespace Support {

/// Matches a callable that raises RangeException; `text` is a string or a matcher.
inline auto raisesRange(testing::Matcher<std::string> const& text) {
  return testing::ThrowsMessage<Zel::RangeException>(text);
}

/// Texts that a careless writer or reader of text forms gets wrong. None is over 100 bytes.
inline std::vector<std::string> awkwardTexts() {
  using namespace std::string_literals;
  return {"", " a b ", "'", "\\", "\\'", "\"", "\\x41", "a\0b"s, "\n\t\x7f\xff", "Zürich ☃", "'})"};
}

template <class T>
std::string streamed(T const& value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

template <class T>
T throughText(T const& value) {
  return Zel::strepToValue<T>(valueToStrep(value));
}

/// An input log that stands at the start of one record with this payload.
template <class... Values>
Zel::Ptr<Zel::NboAttrLog::In> recordOf(Values&&... values) {
  auto const out = Zel::make<Zel::NboAttrLog::Out>();
  writeRecord(out, {}, values...);
  auto in = Zel::make<Zel::NboAttrLog::In>();
  in->append(out->pending());
  EXPECT_TRUE(in->nextRecord());
  return in;
}

template <class T>
T throughLog(T const& value) {
  auto const in = recordOf(value);
  T result = in->template next<T>();
  EXPECT_EQ(in->bytesLeft(), 0U);
  return result;
}

}  // namespace Support
