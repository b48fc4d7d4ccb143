// A change becomes a record: one writer for each kind of attribute. A writer that cannot write now
// marks the attribute or key as pending, and a later pass calls it again.
#pragma once

#include "Schema/attrlog/Children.h"
#include "Schema/attrlog/Strings.h"
#include "Schema/model/Entity.h"

namespace Schema {

using Zel::NboAttrLog::MsgHeader;

/// Whether to write the attribute, or this key of it, now. Keeps the flow-out's marks in step.
template <ReactiveRow R, class... Key>
bool claimTurn(AdapterBase& adapter, R const& row, Key const&... key) {
  if (adapter.writerGate(row.id) != AdapterBase::Gate::open) return false;
  bool const isNow = adapter.mayWriteNow(row.id, KeyedRow<R>);
  if (auto const pending = flowOutOf(adapter, row)) pending->isPendingIs(row, !isNow, key...);
  return isNow;
}

template <ScalarRow R>
void writeScalar(AdapterBase& adapter, R const& row) {
  using Value = typename R::Stored;
  if (!claimTurn(adapter, row)) return;
  MsgHeader header{adapter.entityId(), row.id};
  if constexpr (std::is_unsigned_v<Value>) {
    header.sizeFlag = MsgHeader::SizeFlag::fixed;
    header.fixedSize = sizeof(Value);
  }
  using OnLog = std::conditional_t<std::is_enum_v<Value>, int, Value const&>;
  writeRecord(adapter.nboAttrLogOut(), header,
              static_cast<OnLog>(read(ownerOf(adapter, row), row)));
}

template <SetRow R>
void writeMember(AdapterBase& adapter, R const& row, KeyOf<R> const& key, bool value,
                 bool deleted) {
  if (!claimTurn(adapter, row, key)) return;
  if (deleted) {
    writeRecord(adapter.nboAttrLogOut(), {adapter.entityId(), -row.id}, key);
  } else {
    writeRecord(adapter.nboAttrLogOut(), {adapter.entityId(), row.id}, key, value);
  }
}

/// Announces the entity that `fetch` returns, or its removal if that is null. While the adapter is
/// applying the peer's announcement, it binds the entity instead.
template <OwningRow R, class Fetch, class... Key>
void writeOwned(AdapterBase& adapter, R const& row, Fetch const& fetch, Key const&... key) {
  if (adapter.flag(Zel::Flag::isActive) && !adapter.flag(Zel::Flag::syncModeChanging)) {
    return bindChild(adapter, fetch());
  }
  if (!claimTurn(adapter, row, key...)) return;

  Zel::Entity* const child = fetch();
  if (!child) {
    auto const size = ChildRow<R> ? MsgHeader::SizeFlag::fixed : MsgHeader::SizeFlag::variable;
    writeRecord(adapter.nboAttrLogOut(), {adapter.entityId(), -row.id, size}, key...);
  } else if (!announceChild(adapter, row.id, *child)) {
    adapter.needFlowOut(row.id)->isStoppedIs(true);
    flowOutOf(adapter, row)->isPendingIs(row, true, key...);
  }
}

template <CollectionRow R>
void writeMember(AdapterBase& adapter, R const& row, KeyOf<R> const& key,
                 Zel::Ptr<ElementOf<R>> const& member) {
  auto const fetch = [&member] { return member.ptr(); };
  writeOwned(adapter, row, fetch, key);
}

// The reactions: each writes the attribute, or one key of it, as the entity holds it now.

template <ScalarRow R>
auto react(AdapterBase& adapter, R const& row) {
  if constexpr (StringRow<R>) {
    return writeString(adapter, stepOf(row), R::of(ownerOf(adapter, row)));
  } else {
    return writeScalar(adapter, row);
  }
}

template <SetRow R>
void react(AdapterBase& adapter, R const& row, KeyOf<R> const& key) {
  auto const* const member = R::of(ownerOf(adapter, row))[key];
  writeMember(adapter, row, key, member && member->value(), !member);
}

template <CollectionRow R>
void react(AdapterBase& adapter, R const& row, KeyOf<R> const& key) {
  writeMember(adapter, row, key, lookup(ownerOf(adapter, row), row, key));
}

template <ChildRow R>
void react(AdapterBase& adapter, R const& row) {
  writeOwned(adapter, row, [&] { return read(ownerOf(adapter, row), row).ptr(); });
}

}  // namespace Schema
