// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "DhcpRelay/CrossVrfClientBinding.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// What the relay agent remembers about its clients.
class ZEL_EXPORT ClientContext final : public Zel::Entity {
 public:
  // The two notifiee classes are completed further down, and ZelNboAttrLogSa in
  // attrlog/ClientContextSa.h, so including this header does not pull in the state adapter.
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  using CrossVrfClientBindingMap = Schema::CollectionOf<CrossVrfClientBinding, Plix::EthAddr>;

  explicit ClientContext(Zel::Name name);
  ~ClientContext() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  /// The bindings, by the client's hardware address.
  CrossVrfClientBindingMap const& crossVrfClientBinding() const {
    return touched(crossVrfClientBinding_);
  }
  // Returns a plain Ptr, which can be null, where crossVrfClientBindingIs returns a ValidPtr; test
  // the result before using it.
  Zel::Ptr<CrossVrfClientBinding> crossVrfClientBinding(Plix::EthAddr const& key) const;
  Zel::ValidPtr<CrossVrfClientBinding> crossVrfClientBindingIs(Plix::EthAddr const& key);
  Zel::Ptr<CrossVrfClientBinding> newCrossVrfClientBinding(Plix::EthAddr const& key);
  Zel::Ptr<CrossVrfClientBinding> crossVrfClientBindingDel(Plix::EthAddr const& key);
  // Takes the iterator by non-const reference, so the caller's own iterator can change in the
  // call. Do not keep a copy of it from before.
  Zel::Ptr<CrossVrfClientBinding> crossVrfClientBindingDel(CrossVrfClientBindingMap::Iterator& it);
  void crossVrfClientBindingDelAll();
  void crossVrfClientBindingNotify(Plix::EthAddr const& key);

 private:
  // Defined in attrlog/ClientContextSa.cpp, which is where the adapter class is known in full.
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  CrossVrfClientBindingMap crossVrfClientBinding_;
};

class ZEL_EXPORT ClientContext::NotifieeConst : public Zel::NotifieeOf<ClientContext> {
 public:
  ~NotifieeConst() override;

  // The empty bodies let a subclass override just what it needs. Overriding one of the two
  // onCrossVrfClientBinding overloads hides the other from calls made through the subclass's type,
  // though virtual dispatch still reaches both.
  virtual void onCrossVrfClientBinding(Plix::EthAddr const&) {}
  virtual void onCrossVrfClientBindingzelImmediate() {}
  virtual void onCrossVrfClientBinding() {}
};

class ZEL_EXPORT ClientContext::Notifiee : public ClientContext::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<ClientContext> clientContextFactory(Zel::Name name);

}  // namespace Ip::Helper::DhcpRelay
