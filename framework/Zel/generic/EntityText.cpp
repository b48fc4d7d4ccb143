#include "Zel/generic/EntityText.h"

namespace Zel {

String8 valueToStrepOfRawPtr(Entity const* entity) {
  if (!entity) return "None";
  return "Entity(" + valueToStrep(entity->keyString()) + ", " + valueToStrep(entity->serial()) +
         ")";
}

Ptr<Entity> sequenceToValueOfPtr(String8::IteratorConst& it, String8::IteratorConst const& end) {
  needString(it, end, " ");
  if (*it == 'N') {
    needString(it, end, "None");
    return nullptr;
  }
  needString(it, end, "Entity (");
  String8 const key = sequenceToValue(it, end, static_cast<String8*>(nullptr));
  needString(it, end, " ,");
  auto const serial = sequenceToValue(it, end, static_cast<unsigned long long*>(nullptr));
  needString(it, end, " )");

  Ptr<Entity> const entity = Entity::withSerial(serial);
  return entity && entity->keyString() == key ? entity : nullptr;
}

void cannotConvert(String8::IteratorConst const& it, ZelType const& wanted) {
  throwRangeException(String8("cannot convert ") + it.string().view().substr(0, it.position()) +
                      " to " + wanted.fullTypeName());
}

}  // namespace Zel
