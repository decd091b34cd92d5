/*
 * Searches the kept properties in order and gives the first of kind Unknown with the name; those
 * marked Known are passed over.
 */
#include <letrix/core/kept_properties.h>

#include <letrix/core/ident.h>

stream::Property* KeptProperties::Find(std::string_view name) {
  for (KeptProperty& kept : properties)
    if (kept.kind == KeptProperty::Kind::Unknown && SameIdent(kept.property.name, name)) return &kept.property;
  return nullptr;
}

const stream::Property* KeptProperties::Find(std::string_view name) const {
  // The search changes nothing, and the result is const again on return.
  return const_cast<KeptProperties*>(this)->Find(name);
}
