// The part of a state adapter that needs a class's steps but none of its types.
#pragma once

#include "Schema/attrlog/FlowOut.h"
#include "Zel/attrlog/Demuxer.h"

namespace Schema {

class ZEL_EXPORT AdapterBase : public Zel::Entity::ZelNboAttrLogSa {
 public:
  using Out = Zel::NboAttrLog::Out;

  /// What every writer asks first.
  enum class Gate {
    declined,  ///< Not now; whatever is pending stays so.
    closed,    ///< The change is not for this log.
    open,
  };

  Zel::AttributeId handleAttrFlowOut(Zel::AttributeId start) override;
  void handleAttrTransaction(Zel::AttributeId aid, AttrTransactionType type,
                             unsigned int u) override;
  /// While a record is being applied, `syncing` marks every member and any other mode sweeps.
  void syncModeIs(SyncMode mode) override;

  /// Changes no flag. Raises Zel::ReadOnlyException in place of opening for a read-only adapter.
  Gate gate(Zel::AttributeId id);
  /// The gate for a writer, which also clears `isActive`: the change that was not to be echoed has
  /// been seen, and the next one is an observer's.
  Gate writerGate(Zel::AttributeId id);
  /// Past the gate: whether to write at once. If not, there is a flow-out to mark the change in.
  bool mayWriteNow(Zel::AttributeId id, bool isKeyed);
  /// The adapter's flow-out; if it has none, a new one with nothing pending, positioned at `id`.
  Zel::Ptr<FlowOutBase> needFlowOut(Zel::AttributeId id);

 protected:
  using ZelNboAttrLogSa::ZelNboAttrLogSa;

  bool handleOwnRecord(Received& record) override;
  void runTransactionBlock();

 private:
  // What the class's table supplies.

  virtual Steps steps() const = 0;
  virtual Zel::ZelAttr const* descriptorOf(Zel::AttributeId id) const = 0;
  /// Runs the attribute's reaction, or its walk. False if something of it is left to send.
  virtual bool sendPending(Zel::AttributeId id) = 0;
  virtual void markOrSweep(Zel::AttributeId id, AttrTransactionType type) = 0;
  /// `valueOffset` is where an announcement's entity id begins, or 0 for right after the key.
  virtual void receive(Received const& record, std::size_t valueOffset) = 0;

  void sendAborts(FlowOutBase& flowOut);
  bool workStep(Step const& step, FlowOutBase& flowOut);
  std::size_t openEnvelope(Received& record) const;
};

/// The entity of an adapter that is known to be of the row's class.
template <class R>
OwnerOf<R>& ownerOf(AdapterBase const& adapter, R const&) {
  return static_cast<OwnerOf<R>&>(adapter.entity());
}

/// Its flow-out, or null.
template <class R>
Zel::Ptr<FlowOut<OwnerOf<R>>> flowOutOf(AdapterBase const& adapter, R const&) noexcept {
  return static_cast<FlowOut<OwnerOf<R>>*>(adapter.flowOut().ptr());
}

}  // namespace Schema
