#pragma once

#include "Zel/registry/ZelType.h"

namespace Zel {

/// Takes the declarations of every module that is loaded, and remembers the types. A call that
/// does not fit the scopes that are open raises InternalException.
class ZEL_EXPORT IntrospectionReactor final : public PtrInterface {
 public:
  /// The process's one reactor. Never null.
  static Ptr<IntrospectionReactor> global();

  /// True from the start. A module that is loaded while it is false gets its type objects and their
  /// full names, but none of its sizes, constructor arguments or attributes is ever declared.
  bool ready() const noexcept { return ready_; }
  void readyIs(bool ready) noexcept { ready_ = ready; }

  /// Every declared type, in the order of declaration.
  std::vector<Ptr<ZelType const>> const& declaredTypes() const noexcept { return declaredTypes_; }

  /// These two open a scope, which handleScopeExit() closes.
  void handleNameSpace(char const* name);
  void handleType(Ptr<ZelType const> const& type, Ptr<ZelType const> const& baseType);
  void handleScopeExit();

  /// Declares an attribute that owns no entity, of the type whose scope is open.
  Ptr<ZelAttr> defNoninstantiatingAttr(Ptr<ZelType> const& owner, Name name,
                                       Ptr<ZelType> const& type, Ptr<ZelType> const& keyType,
                                       ZelAttr::AttrFlags const& flags,
                                       ZelAttr::ZelAttrIntrospectionFlags introspectionFlags,
                                       AttributeId id);
  /// Puts a descriptor from the owner's attribute set into its queue, and takes note of it.
  void appendAttr(ZelType& owner, Ptr<ZelAttr> const& attr);
  /// Takes note of a descriptor that the caller has given to the type whose scope is open. The
  /// next one may come after handleAttrContextExit().
  void handleAttr(Ptr<ZelAttr> const& attr);
  void handleAttrContextExit() noexcept { isInAttr_ = false; }

 private:
  struct Scope {
    Name fullName;
    ZelType const* type;  // null for a namespace
  };

  Name qualified(Name const& name) const;

  bool ready_ = true;
  bool isInAttr_ = false;
  std::vector<Scope> scopes_;
  std::vector<Ptr<ZelType const>> declaredTypes_;
};

}  // namespace Zel
