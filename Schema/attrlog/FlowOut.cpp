#include "Schema/attrlog/FlowOut.h"

namespace Schema {

FlowOutBase::FlowOutBase(Steps steps, Zel::Ptr<Zel::NboAttrLog::Out> const& out,
                         Zel::Ptr<Zel::StreamAdapter> const& adapter,
                         Zel::ConnectDesc const& connectDesc, bool isFull, Zel::AttributeId start)
    : FlowOut(out, adapter, connectDesc, isFull, start) {
  for (Step const& step : steps) {
    bool const isPending = static_cast<std::uint32_t>(start) <= static_cast<std::uint32_t>(step.id);
    bitIs(step, step.isKeyed() ? !isPending : isPending);
    if (step.isKeyed()) keyedBits_ |= step.mask;
  }
}

}  // namespace Schema
