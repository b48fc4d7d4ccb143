/*
 * Reads back the text that valueText writes, leaving each field's value to a callback, so that one
 * plain function serves every value type.
 */
#include "Schema/model/Value.h"

namespace Schema {

void parseFields(TextPosition& it, TextPosition const& end, std::string_view typeName,
                 std::function<bool(Zel::String8 const& key)> const& readField) {
  Zel::String8 const name = shortName(typeName);
  auto const need = [&](std::initializer_list<std::string_view> pieces) {
    for (std::string_view const piece : pieces) Zel::needString(it, end, piece);
  };

  need({" Value", " (", (Zel::String8(" '") + typeName + "'").view(), " ,", " **", " {"});
  for (bool isFirst = true;; isFirst = false) {
    need({" "});
    // The end must be ruled out before `*it` is read.
    if (it == end) Zel::throwRangeException("premature end of value type " + name);
    // Tested ahead of the separator, so a type may come with no fields.
    if (*it == '}') break;
    if (!isFirst) need({", "});
    Zel::String8 const key = Zel::sequenceToValue(it, end, static_cast<Zel::String8*>(nullptr));
    need({" : "});
    // The callback must consume the whole value, because the next round starts right behind it.
    if (!readField(key)) Zel::throwRangeException(name + " has no such attribute: " + key);
  }
  need({"} ", ") "});
}

}  // namespace Schema
