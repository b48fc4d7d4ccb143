#include "Zel/attrlog/MsgChannel.h"

#include "Zel/core/Entity.h"

namespace Zel::MsgChannel {
namespace {

thread_local DeserializingEidAnchor* innermost = nullptr;

}  // namespace

DeserializingEidAnchor::DeserializingEidAnchor(EntityId const& id, Entity* parent) noexcept
    : id_(id), parent_(parent), outer_(std::exchange(innermost, this)) {}

DeserializingEidAnchor::~DeserializingEidAnchor() { innermost = outer_; }

EntityId DeserializingEidAnchor::take(Entity const& child) {
  if (!innermost || child.parent() != innermost->parent_) return {};
  return std::exchange(innermost->id_, {});
}

}  // namespace Zel::MsgChannel
