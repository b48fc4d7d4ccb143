// A string attribute travels as a run of pieces, so that a long one does not hold up the log.
#pragma once

#include "Schema/attrlog/AdapterBase.h"

namespace Schema {

/// Writes as much as may go out now. True if nothing of the string is left to send.
ZEL_EXPORT bool writeString(AdapterBase& adapter, Step const& step, Zel::String8 const& current);

/// Takes one piece, and returns the string if that was its last.
ZEL_EXPORT std::optional<Zel::String8> readPiece(AdapterBase const& adapter,
                                                 AdapterBase::Received const& record);

}  // namespace Schema
