#include "Zel/generic/Activity.h"

#include <limits>

#include "Zel/core/ScopeExit.h"
#include "Zel/generic/GenericIfEntity.h"

namespace Zel {

void ActivityConfig::deliver() {
  Ptr<ActivityConfig> const self(this);  // an observer may drop the last outside reference
  for (std::size_t turns = waiting_.size(); turns > 0 && !empty(); --turns) {
    waiting_.front()->deliver();
  }
}

void ActivitySm::configIs(Ptr<ActivityConfig> config) {
  if (config == config_) return;
  if (isWaiting() || isDelivering()) {
    throwInternalException("a wrapper cannot leave its queue before its changes are delivered");
  }
  config_ = std::move(config);
}

bool ActivitySm::defer(AttributeId id, std::uint8_t* count) {
  if (!config_ || std::exchange(hasPass_, false)) return false;
  wait(id);
  if (count && *count < std::numeric_limits<std::uint8_t>::max()) ++*count;
  return true;
}

void ActivitySm::keepFailure() noexcept {
  if (!*failure_) *failure_ = std::current_exception();
}

void ActivitySm::wait(AttributeId id) {
  if (!place_) place_ = config_->waiting_.insert(config_->waiting_.end(), this);
  if (pendingAttrId_ == PendingId::none || id == PendingId::all) {
    pendingAttrId_ = id;
  } else if (pendingAttrId_ != id && pendingAttrId_ != PendingId::all) {
    pendingAttrId_ = PendingId::several;
  }
}

void ActivitySm::leaveQueue() noexcept {
  if (place_) config_->waiting_.erase(*std::exchange(place_, std::nullopt));
}

void ActivitySm::deliver() {
  Ptr<GenericIfEntity> const wrapper(&wrapper_);
  leaveQueue();
  std::exception_ptr failure;
  ScopeExit const finish([this, outer = std::exchange(failure_, &failure)] {
    failure_ = outer;
    passIs(false);
  });
  passIs(true);
  try {
    wrapper->handleNotification(config_.ptr());
  } catch (...) {
    wait(PendingId::all);  // out of memory, and there is no telling what has been announced
    throw;
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Zel
