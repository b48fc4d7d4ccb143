// The text and attribute-log forms of a value type, from the fields in its table.
#pragma once

#include <functional>

#include "Schema/model/Table.h"
#include "Zel/attrlog/Out.h"
#include "Zel/core/Strep.h"

namespace Schema {

using TextPosition = Zel::String8::IteratorConst;

/// Consumes the text form of the named type. For each key, `readField` consumes the field's value,
/// or answers false if the type has no such field.
void parseFields(TextPosition& it, TextPosition const& end, std::string_view typeName,
                 std::function<bool(Zel::String8 const& key)> const& readField);

template <class T>
Zel::String8 valueText(T const& value) {
  Zel::String8 text = Zel::String8("Value('") + T::Attr::typeName + "', ** {";
  char const* separator = "'";
  forEachField<T>([&]<class R>(R const& row) {
    text = text + std::exchange(separator, ", '") + row.name + "': " + valueToStrep(R::of(value));
  });
  return text + "})";
}

/// Fields may come in any order and more than once; one that does not come is left as it is.
template <class T>
void parseValue(T& value, TextPosition& it, TextPosition const& end) {
  parseFields(it, end, T::Attr::typeName, [&](Zel::String8 const& key) {
    bool isKnown = false;
    forEachField<T>([&]<class R>(R const& row) {
      if (key.view() != row.name) return;
      R::of(value) = Zel::deserializeAttr<typename R::Stored>(it, end, key);
      isKnown = true;
    });
    return isKnown;
  });
}

template <class T>
Zel::Ptr<Zel::NboAttrLog::Out> const& writeValue(Zel::Ptr<Zel::NboAttrLog::Out> const& out,
                                                 T const& value) {
  forEachField<T>([&]<class R>(R const&) { out << R::of(value); });
  return out;
}

template <class T>
void readValue(T& value, Zel::NboAttrLog::In& in) {
  forEachField<T>([&]<class R>(R const&) { R::of(value) = in.next<typename R::Stored>(); });
}

}  // namespace Schema
