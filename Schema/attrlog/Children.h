// A child entity is mirrored by a state adapter of its own, on its parent's adapter's log. The
// parent's adapter keeps no pointer to it; it is found through the child.
#pragma once

#include "Schema/attrlog/AdapterBase.h"

namespace Schema {

using AnyAdapter = Zel::Entity::ZelNboAttrLogSa;

/// The child's adapter on `log` if that is of the child's own class; null for no child or no log.
ZEL_EXPORT Zel::Ptr<AnyAdapter> findChildAdapter(Zel::Entity* child,
                                                 Zel::Ptr<AdapterBase::Out> const& log);

/// Finds or makes the child's adapter, and announces it under the parent's attribute `id`.
ZEL_EXPORT Zel::Ptr<AnyAdapter> childAdapterIs(AnyAdapter& parent, Zel::AttributeId id,
                                               Zel::Zel_BitSet flags,
                                               Zel::ValidPtr<Zel::Entity> const& child,
                                               unsigned int n, Zel::PtrInterface* channel);

/// Takes the child's adapter, and those below it, off `log`. Writes nothing.
ZEL_EXPORT Zel::Ptr<AnyAdapter> childAdapterDel(Zel::Entity* child,
                                                Zel::Ptr<AdapterBase::Out> const& log);

/// Sending side: announces the child. False if no entity id can be had for it now.
ZEL_EXPORT bool announceChild(AdapterBase& parent, Zel::AttributeId id, Zel::Entity& child);

/// Receiving side: reads the entity id that ends an announcement, and binds the child to it.
ZEL_EXPORT void bindChild(AdapterBase& parent, Zel::Entity* child);

/// Announces a child through its parent's adapter on `log`, if there is one.
ZEL_EXPORT void attachChild(Zel::AttributeId id, Zel::Entity& child,
                            Zel::Ptr<AdapterBase::Out> const& log);

/// The same, by the attribute's name. False if X has no attribute of that name that owns entities.
template <class X>
bool attachChild(Zel::Name const& attribute, Zel::PtrInterface* object,
                 Zel::Ptr<AdapterBase::Out> const& log) {
  bool isOwn = false;
  forEachRow<X>([&]<class R>(R const& row) {
    if constexpr (OwningRow<R>) {
      if (attribute.view() != row.name) return;
      isOwn = true;
      auto* const child = dynamic_cast<OwnedBy<R>*>(object);
      if (child && Zel::dynamicCast<X>(child->parent())) attachChild(row.id, *child, log);
    }
  });
  return isOwn;
}

}  // namespace Schema
