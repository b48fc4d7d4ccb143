/*
 * Writes a list of wrappers as text by joining the elements' own texts; an empty list gives [].
 */
#include "Zel/generic/List.h"

namespace Zel {

String8 valueToStrep(GenericIf::List const& list) {
  String8 text = "[";
  char const* separator = "";
  for (Ptr<GenericIf> const& element : list) {
    // The exchange yields the empty separator once, then the comma.
    text = text + std::exchange(separator, ", ") + (element ? element->strRep() : "None");
  }
  return text + "]";
}

}  // namespace Zel
