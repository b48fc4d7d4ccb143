// Deferred delivery: a wrapper's changes wait until the program asks for them.
#pragma once

#include <exception>
#include <list>
#include <optional>

#include "Zel/core/Ptr.h"

namespace Zel {

class ActivitySm;
class GenericIfEntity;

/// What a wrapper's pending attribute id can be besides the id of an attribute.
namespace PendingId {
inline constexpr AttributeId none = 0;
/// Every scalar and child is announced, and each set or collection that has changed.
inline constexpr AttributeId several = -1;
/// Every attribute is announced, without keys.
inline constexpr AttributeId all = -2;
}  // namespace PendingId

/// The queue in which wrappers with deferred changes wait. Its wrappers keep it alive; it does not
/// keep them alive. It belongs to the same thread as their entities.
///
/// Waiting takes constant space, so changes collapse. Several to one set or collection arrive as
/// one without a key. After changes to several attributes, unchanged scalars are announced too.
class ZEL_EXPORT ActivityConfig final : public PtrInterface {
 public:
  bool empty() const noexcept { return waiting_.empty(); }

  /// Delivers to the wrappers that are waiting now, in the order of their first changes. What their
  /// observers change may have to wait for the next call. If an observer throws, its wrapper's
  /// delivery is completed, the first exception ends this call, and the other wrappers stay queued.
  /// A wrapper that is switched off when its turn comes announces nothing.
  void deliver();

 private:
  friend class ActivitySm;
  std::list<ActivitySm*> waiting_;
};

/// One wrapper's part in deferred delivery.
class ZEL_EXPORT ActivitySm {
 public:
  explicit ActivitySm(GenericIfEntity& wrapper) noexcept : wrapper_(wrapper) {}
  ActivitySm(ActivitySm const&) = delete;
  ActivitySm& operator=(ActivitySm const&) = delete;
  ~ActivitySm() { leaveQueue(); }

  void configIs(Ptr<ActivityConfig> config);
  bool isWaiting() const noexcept { return place_.has_value(); }
  bool isDelivering() const noexcept { return failure_ != nullptr; }

  AttributeId pendingAttrId() const noexcept { return pendingAttrId_; }
  void pendingAttrIdIs(AttributeId id) noexcept { pendingAttrId_ = id; }

  /// Takes a change for later and counts it, or answers false if it is to be announced now.
  bool defer(AttributeId id, std::uint8_t* count);

  /// A delivery runs the same reactors as a change does. To tell the two apart, it lets one reactor
  /// through at a time, and takes the pass back before any observer can make a change of its own.
  void passIs(bool hasPass) noexcept { hasPass_ = hasPass && isDelivering(); }

  /// Keeps the exception that is being handled for the end of the delivery, if it is the first.
  void keepFailure() noexcept;

 private:
  friend class ActivityConfig;

  void deliver();
  void wait(AttributeId id);
  void leaveQueue() noexcept;

  GenericIfEntity& wrapper_;
  Ptr<ActivityConfig> config_;
  std::optional<std::list<ActivitySm*>::iterator> place_;
  std::exception_ptr* failure_ = nullptr;  // of the innermost delivery that is under way
  AttributeId pendingAttrId_ = PendingId::none;
  bool hasPass_ = false;
};

}  // namespace Zel
