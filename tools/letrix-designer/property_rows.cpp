/*
 * Flattens an object's published properties into rows and answers questions about them by row or
 * by dotted name. AddRows walks the class table depth first, and the other listings build on its
 * order. Rows point into the live objects, so they must not outlive them.
 */
#include "property_rows.h"

#include <algorithm>
#include <memory>

#include <letrix/core/class_info.h>

namespace designer {
namespace {
void AddRows(TPersistent& object, const std::string& prefix, int depth, std::vector<PropertyRow>& rows) {
  for (const PropInfo* prop : object.ClassType().Properties()) {
    const std::string name = prefix + prop->name;
    rows.push_back({name, prop, &object, depth});
    if (prop->kind != PropKind::Object) continue;
    // A sub-object's row stands before its contents: Font at depth 0, then Font.Height at depth 1.
    // A null sub-object leaves just its own row.
    if (TPersistent* sub = prop->object(object)) AddRows(*sub, name + ".", depth + 1, rows);
  }
}
}  // namespace

std::vector<PropertyRow> PropertyRows(TPersistent& object) {
  std::vector<PropertyRow> rows;
  AddRows(object, "", 0, rows);
  return rows;
}

std::vector<PropertyRow> OwnPropertiesFirst(TPersistent& object) {
  const ClassInfo* parent = object.ClassType().Parent();
  const auto inherited = [parent](const PropInfo* prop) {
    if (parent == nullptr) return false;
    const std::vector<const PropInfo*>& theirs = parent->Properties();
    // Entries are compared by address, so a property for which the class has an entry of its own
    // counts as own even if the parent has one of the same name.
    return std::find(theirs.begin(), theirs.end(), prop) != theirs.end();
  };
  std::vector<PropertyRow> own, others;
  bool ownGroup = false;
  for (PropertyRow& row : PropertyRows(object)) {
    // Only a row at depth 0 decides the group; the deeper rows after it follow their sub-object.
    if (row.depth == 0) ownGroup = !inherited(row.prop);
    (ownGroup ? own : others).push_back(std::move(row));
  }
  own.insert(own.end(), others.begin(), others.end());
  return own;
}

std::optional<stream::Value> DefaultValue(const TComponent& component, const std::string& dotted) {
  const ClassInfo& cls = component.ClassType();
  if (!cls.CanCreate()) return std::nullopt;
  // The default is read from a new, ownerless object, which is destroyed on return.
  const std::unique_ptr<TComponent> fresh(cls.Create(nullptr));
  const PropertyTarget target = ResolveProperty(*fresh, dotted);
  if (target.prop == nullptr || !target.prop->get || !target.prop->set) return std::nullopt;
  return target.prop->get(*target.object);
}

bool RowStored(const PropertyRow& row) {
  if (row.prop->kind != PropKind::Object) return row.prop->IsStored(*row.object);
  TPersistent* sub = row.prop->object(*row.object);
  if (sub == nullptr) return false;
  // PropertyRows already reaches every depth, so object rows can be skipped: their contents are
  // tested as rows themselves.
  for (const PropertyRow& inner : PropertyRows(*sub))
    if (inner.prop->kind != PropKind::Object && inner.prop->IsStored(*inner.object)) return true;
  return false;
}

PropertyTarget ResolveProperty(TPersistent& start, std::string_view dotted) {
  TPersistent* object = &start;
  for (;;) {
    const size_t dot = dotted.find('.');
    const PropInfo* prop = object->ClassType().FindProperty(dotted.substr(0, dot));
    // "Font.Height" first finds Font and steps into it, then finds Height with no dot left and
    // stops here.
    if (dot == std::string_view::npos || prop == nullptr) return {object, prop};
    if (prop->kind != PropKind::Object) return {object, nullptr};
    object = prop->object(*object);
    if (object == nullptr) return {nullptr, nullptr};
    dotted.remove_prefix(dot + 1);
  }
}

}  // namespace designer
