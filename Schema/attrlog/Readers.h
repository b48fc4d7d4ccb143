// A record becomes a change: one reader for each kind of attribute. A reader applies the record
// through the entity's mutators while `isActive` is set. If the record is not to be applied, it
// runs the attribute's reaction instead.
#pragma once

#include "Schema/attrlog/Writers.h"
#include "Schema/model/Enum.h"

namespace Schema {

using Received = AdapterBase::Received;

/// Skips an envelope's filler between an announcement's key and its entity id.
ZEL_EXPORT void skipToValue(Received const& record, std::size_t valueOffset);
/// The announced entity id. It stays unread, for the reaction that binds the child.
ZEL_EXPORT Zel::EntityId peekEntityId(Received const& record);
ZEL_EXPORT void noteContent(AdapterBase const& adapter);

/// A number that has no name here is counted and kept: the peer may know more names.
template <class E>
E readEnum(Received const& record) {
  std::uint32_t const number = record.in.nextU32();
  try {
    Zel::Expect const expect(Zel::Exception::Id::range);
    return enumInstance<E>(number);
  } catch (Zel::RangeException const&) {
    record.demuxer.unknownEnumsInc(1);
    return static_cast<E>(number);
  }
}

template <ScalarRow R>
void receive(AdapterBase& adapter, R const& row, Received const& record, std::size_t) {
  using Value = typename R::Stored;
  std::optional<Value> value;
  if constexpr (StringRow<R>) {
    noteContent(adapter);
    if (record.isApplying) value = readPiece(adapter, record);
  } else if constexpr (std::is_enum_v<Value>) {
    value = readEnum<Value>(record);
  } else {
    value = record.in.next<Value>();
  }

  if (!record.isApplying) {
    react(adapter, row);
  } else if (value) {
    assign(ownerOf(adapter, row), row, *value);
  }
}

template <SetRow R>
void receive(AdapterBase& adapter, R const& row, Received const& record, std::size_t) {
  auto const key = record.in.next<KeyOf<R>>();
  bool const value = record.aid > 0 && record.in.nextbool();
  if (!record.isApplying) return react(adapter, row, key);

  auto& owner = ownerOf(adapter, row);
  if (record.aid < 0) {
    memberDel(owner, row, key);
    return;
  }
  memberIs(owner, row, key, value);
  if (auto const* const member = R::of(owner)[key]) member->zelMarkedForDeletionIs(false);
}

/// Binds a child that was there already: its mutator has not notified, so `isActive` is still set.
template <OwningRow R, class... Key>
void bindIfUnbound(AdapterBase& adapter, R const& row, Key const&... key) {
  if (adapter.flag(Zel::Flag::isActive)) react(adapter, row, key...);
}

/// Null if the announcement is out of date. Raises Zel::NameInUseException if the present member
/// is an earlier one under the same key.
template <CollectionRow R>
Zel::Ptr<ElementOf<R>> applyAnnouncement(AdapterBase& adapter, R const& row, Received const& record,
                                         KeyOf<R> const& key) {
  auto& owner = ownerOf(adapter, row);
  Zel::EntityId const id = peekEntityId(record);
  Zel::Ptr<ElementOf<R>> member = lookup(owner, row, key);
  if (!record.demuxer.acceptsAnnouncedId(id, member.ptr())) return nullptr;
  record.demuxer.checkEphemeralEntityDeletion(member.ptr(), id, true);
  {
    Zel::MsgChannel::DeserializingEidAnchor const anchor(id, &owner);
    member = memberIs(owner, row, key);
  }
  bindIfUnbound(adapter, row, key);
  return member;
}

template <CollectionRow R>
void receive(AdapterBase& adapter, R const& row, Received const& record, std::size_t valueOffset) {
  auto& owner = ownerOf(adapter, row);
  auto const key = record.in.next<KeyOf<R>>();
  if (record.aid < 0) {
    if (!record.isApplying) return react(adapter, row, key);
    memberDel(owner, row, key);
    return;
  }

  skipToValue(record, valueOffset);
  Zel::Ptr<ElementOf<R>> member;
  try {
    Zel::Expect const expect(Zel::Exception::Id::nameInUse);
    if (!record.isApplying) return react(adapter, row, key);
    member = applyAnnouncement(adapter, row, record, key);
  } catch (Zel::NameInUseException const&) {
    memberDel(owner, row, key);
    AdapterBase::IsActiveAnchor const active(&adapter);
    member = memberIs(owner, row, key);
    bindIfUnbound(adapter, row, key);
  }
  if (member) member->zelMarkedForDeletionIs(false);
  noteContent(adapter);
}

template <ChildRow R>
void applyAnnouncement(AdapterBase& adapter, R const& row, Received const& record,
                       Zel::Name const& name) {
  auto& owner = ownerOf(adapter, row);
  Zel::EntityId const id = peekEntityId(record);
  Zel::Entity const* const present = R::of(owner).ptr();
  bool const isNamed = present && present->name() == name;
  if (!record.demuxer.acceptsAnnouncedId(id, isNamed ? present : nullptr)) return;
  {
    Zel::MsgChannel::DeserializingEidAnchor const anchor(id, &owner);
    childIs(owner, row, name);
  }
  if (adapter.flag(Zel::Flag::isActive) &&
      record.demuxer.checkEphemeralEntityDeletion(read(owner, row).ptr(), id, false)) {
    childDel(owner, row);
    adapter.flagIs(Zel::Flag::isActive, true);
    childIs(owner, row, name);
  }
  bindIfUnbound(adapter, row);
  noteContent(adapter);
}

template <ChildRow R>
void receive(AdapterBase& adapter, R const& row, Received const& record, std::size_t valueOffset) {
  Zel::Name name;
  if (record.aid > 0) {
    name = record.in.nextString();
    skipToValue(record, valueOffset);
  }
  if (!record.isApplying) {
    react(adapter, row);
  } else if (record.aid > 0) {
    applyAnnouncement(adapter, row, record, name);
  } else {
    childDel(ownerOf(adapter, row), row);
  }
}

}  // namespace Schema
