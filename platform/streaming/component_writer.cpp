#include "streaming/component_writer.h"

namespace stream {
namespace {

// Appends the stored properties of object, sub-objects as "Prefix.Name".
void WriteProperties(TPersistent& object, const std::string& prefix, std::vector<Property>& out) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    if (prop->kind == PropKind::Object) {
      if (TPersistent* sub = prop->object(object)) WriteProperties(*sub, prefix + prop->name + ".", out);
    } else if (prop->IsStored(object)) {
      out.push_back({prefix + prop->name, prop->get(object), {}});
    }
  }
}

ObjectNode WriteComponent(const TComponent& component, const std::string& className) {
  ObjectNode node;
  node.className = className;
  node.name = component.Name();
  // The property tables read values through non-const sub-object getters;
  // writing changes nothing.
  WriteProperties(const_cast<TComponent&>(component), "", node.properties);
  for (const TComponent* child : component.Components())
    node.children.push_back(WriteComponent(*child, child->ClassName()));
  return node;
}

}  // namespace

ObjectNode WriteComponents(const TComponent& root, const std::string& rootClassName) {
  return WriteComponent(root, rootClassName.empty() ? root.ClassName() : rootClassName);
}

}  // namespace stream
