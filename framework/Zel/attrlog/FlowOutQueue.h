#pragma once

#include "Zel/attrlog/FlowOut.h"

namespace Zel::NboAttrLog {

/// Owns the flow-outs of one log and gives them passes in turn.
///
/// One that has had a pass goes to the back. So the children that a large collection has just
/// announced send their state before it announces more, and few flow-outs exist at a time.
class FlowOutQueue {
 public:
  FlowOutQueue() = default;
  FlowOutQueue(FlowOutQueue const&) = delete;
  FlowOutQueue& operator=(FlowOutQueue const&) = delete;
  ~FlowOutQueue() { clear(); }

  /// Makes this its adapter's flow-out, in place of any other.
  void add(Ptr<FlowOut> const& flowOut);
  /// Drops the adapter's flow-out, if it has one.
  void remove(StreamAdapter& adapter) noexcept;
  void clear() noexcept;

  /// Has those that are held up by something other than room try again.
  void wake() noexcept;
  /// Runs passes until the log is full or nothing more can be written.
  void run(Out& out);

  std::size_t size() const noexcept { return waiting_.size() + parked_.size(); }
  /// Whether more room in the log would get anything written.
  bool wantsRoom() const noexcept { return !waiting_.empty(); }

 private:
  using List = std::list<Ptr<FlowOut>>;

  bool givePass(FlowOut& flowOut, Out const& out);
  List& listOf(FlowOut const& flowOut) noexcept { return flowOut.isParked_ ? parked_ : waiting_; }
  void moveToBack(FlowOut& flowOut, bool parked) noexcept;

  List waiting_;
  List parked_;  // held up by something other than room; tried once in each run
};

}  // namespace Zel::NboAttrLog
