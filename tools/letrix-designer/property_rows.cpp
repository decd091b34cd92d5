#include "property_rows.h"

#include "core/class_info.h"

namespace designer {
namespace {
void AddRows(TPersistent& object, const std::string& prefix, int depth, std::vector<PropertyRow>& rows) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    const std::string name = prefix + prop->name;
    rows.push_back({name, prop, &object, depth});
    if (prop->kind != PropKind::Object) continue;
    if (TPersistent* sub = prop->object(object)) AddRows(*sub, name + ".", depth + 1, rows);
  }
}
}  // namespace

std::vector<PropertyRow> PropertyRows(TPersistent& object) {
  std::vector<PropertyRow> rows;
  AddRows(object, "", 0, rows);
  return rows;
}

PropertyTarget ResolveProperty(TPersistent& start, std::string_view dotted) {
  TPersistent* object = &start;
  for (;;) {
    const size_t dot = dotted.find('.');
    const PropInfo* prop = object->ClassType().FindProperty(dotted.substr(0, dot));
    if (dot == std::string_view::npos || prop == nullptr) return {object, prop};
    if (prop->kind != PropKind::Object) return {object, nullptr};
    object = prop->object(*object);
    if (object == nullptr) return {nullptr, nullptr};
    dotted.remove_prefix(dot + 1);
  }
}

}  // namespace designer
