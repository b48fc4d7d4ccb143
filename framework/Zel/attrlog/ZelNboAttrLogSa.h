// The state adapter: one per entity and attribute log. It turns the entity's changes into records,
// and the peer's records into changes. This base mirrors an entity that has no attributes.
#pragma once

#include <typeinfo>

#include "Zel/attrlog/StreamAdapter.h"
#include "Zel/core/ReactorAdapter.h"

namespace Zel {

/// It keeps its entity alive, unless it was made with `weakNotifier`.
class ZEL_EXPORT Entity::ZelNboAttrLogSa : public AdaptedReactor<StreamAdapter> {
 public:
  class FlagScope;
  class HandlingScheduledFlowOutAnchor;
  class IsActiveAnchor;

  /// A record on its way through handleAttrDeserialization.
  struct Received {
    AttributeId aid;
    unsigned int length;
    NboAttrLog::In& in;
    NboAttrLog::Demuxer& demuxer;
    bool isApplying;  ///< False: the record is only answered, with the entity's own state.
  };

  ~ZelNboAttrLogSa() override;

  bool isStreamAdapter() const final { return true; }
  /// A change has not reached the log, so this fails the log with the exception being handled.
  void onNotificationException(AttributeId id) override;
  void onZeroReferences() override { doRemountSelf(nullptr); }
  /// Called on a child's new adapter before the child is announced: schedules its whole state.
  void zelOnInit();

  Entity const* zelNotifierEntity() const noexcept { return rawNotifier(); }
  Entity* zelNotifierEntity() noexcept { return rawNotifier(); }

  /// Announces the entity without a parent, whatever the flags and the room, and calls doThis().
  void doSerializeOrphan();
  /// Applies the current record of the log's input side or, given another input, answers that
  /// record with the entity's own state. Raises RangeException for a malformed record and
  /// InternalException for a refused one.
  void handleAttrDeserialization(AttributeId aid, DeserializationOptions options, unsigned int len,
                                 Ptr<NboAttrLog::In> const& in);
  virtual void handleAttrTransaction(AttributeId aid, AttrTransactionType type, unsigned int u);
  /// Takes this adapter and those of all descendants off their log. With `out`, the entity is then
  /// published there as a root.
  virtual void doRemountSelf(Ptr<NboAttrLog::Out> const& out);

  /// Makes a new adapter, or one without a log, the root of a tree that this side sends.
  void publishAsRoot(Ptr<NboAttrLog::Out> const& out);
  /// Makes a new adapter the root of the tree that the peer announced under `id`.
  void bindAsRoot(EntityId const& id);

  /// The entity's key, as announcements carry it.
  virtual void writeKey(Ptr<NboAttrLog::Out> const& out) const;
  void sendTransactionMarker(AttributeId aid, AttrTransactionType type, unsigned int u);

  /// Whether a local change of the attribute is about to be overwritten, because the peer's value
  /// for it has partly arrived.
  bool handlingFlowInFor(AttributeId aid) const;
  /// Whether the tree's read-only flags have been lifted; `convert` lifts them first.
  bool convertedToWritable(bool convert);
  /// Whether a change may be written now although a flow-out exists. `mustWait` says that it may
  /// not, and that what is half sent of the attribute is out of date.
  bool prepareImmediateTransmission(AttributeId aid, bool mustWait);
  /// Raises InternalException if the peer may not send a record with this id.
  void checkRemoteWrite(AttributeId aid);

  /// Raises InternalException if the adapter has no entity.
  Entity& entity() const;

 protected:
  ZelNboAttrLogSa(Zel_BitSet const& flags, unsigned int n, Ptr<NboAttrLog::Out> const& out,
                  PtrInterface* parent);

  /// Handles a record of one of the class's own attributes; false for any other.
  virtual bool handleOwnRecord(Received& /*record*/) { return false; }

 private:
  void doBaseZelNboAttrLogSaMsg(Received const& record, DeserializationOptions options);
  void handleSyncModeRecord(SyncMode mode);
  NboAttrLog::Out& log() const;
};

/// Sets or clears a flag, and gives it back its old value at the end of the scope.
class Entity::ZelNboAttrLogSa::FlagScope {
 public:
  FlagScope(ZelNboAttrLogSa& adapter, Flag flag, bool on) noexcept
      : adapter_(&adapter), flag_(flag), was_(adapter.flag(flag)) {
    adapter.flagIs(flag, on);
  }
  FlagScope(FlagScope const&) = delete;
  FlagScope& operator=(FlagScope const&) = delete;
  ~FlagScope() { adapter_->flagIs(flag_, was_); }

 private:
  Ptr<ZelNboAttrLogSa> adapter_;
  Flag flag_;
  bool was_;
};

class Entity::ZelNboAttrLogSa::HandlingScheduledFlowOutAnchor : FlagScope {
 public:
  explicit HandlingScheduledFlowOutAnchor(ZelNboAttrLogSa& adapter) noexcept
      : FlagScope(adapter, Flag::handlingScheduledFlowOut, static_cast<bool>(adapter.flowOut())) {}
};

/// Sets `isActive` on the adapter that it is given, and clears it at the end of the scope. The
/// adapter's own writer clears it sooner, so that only the one change goes without an echo.
class Entity::ZelNboAttrLogSa::IsActiveAnchor {
 public:
  explicit IsActiveAnchor(ZelNboAttrLogSa* adapter = nullptr) noexcept { telIs(adapter); }
  IsActiveAnchor(IsActiveAnchor const&) = delete;
  IsActiveAnchor& operator=(IsActiveAnchor const&) = delete;
  ~IsActiveAnchor() { telIs(nullptr); }

  void telIs(ZelNboAttrLogSa* adapter) noexcept {
    if (adapter_) adapter_->flagIs(Flag::isActive, false);
    adapter_ = adapter;
    if (adapter_) adapter_->flagIs(Flag::isActive, true);
  }

 private:
  ZelNboAttrLogSa* adapter_ = nullptr;
};

/// How an entity class recognises and makes its state adapters.
struct Entity::NboAttrLogSaClass {
  std::type_info const& type;
  Ptr<ZelNboAttrLogSa> (*construct)(Zel_BitSet flags, Entity& entity, unsigned int n,
                                    Ptr<NboAttrLog::Out> const& out, PtrInterface* parent);

  /// That of the entity class X.
  template <class X>
  static NboAttrLogSaClass const* of() {
    static constexpr NboAttrLogSaClass instance{
        typeid(typename X::ZelNboAttrLogSa),
        [](Zel_BitSet flags, Entity& entity, unsigned int n, Ptr<NboAttrLog::Out> const& out,
           PtrInterface* parent) -> Ptr<ZelNboAttrLogSa> {
          return make<typename X::ZelNboAttrLogSa>(flags, &static_cast<X&>(entity), n, out, parent);
        }};
    return &instance;
  }
};

/// The state adapter of an entity class without attributes.
template <class X>
class ZEL_EXPORT BareNboAttrLogSa : public Entity::ZelNboAttrLogSa {
 public:
  BareNboAttrLogSa(Zel_BitSet flags, Ptr<X> const& entity, unsigned int n,
                   Ptr<NboAttrLog::Out> const& out, PtrInterface* parent)
      : ZelNboAttrLogSa(flags, n, out, parent) {
    adapterIs(make<ReactorAdapter<typename X::Notifiee, ZelNboAttrLogSa>>(entity, this));
  }
};

}  // namespace Zel
