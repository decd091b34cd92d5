/*
 * Answers class questions through the virtual ClassType, so they concern the object's actual
 * class.
 */
#include <letrix/core/object.h>

#include <letrix/core/class_info.h>
#include <letrix/core/exceptions.h>

bool TObject::InheritsFrom(const ClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

std::string TObject::ClassName() const { return ClassType().Name(); }

const ClassInfo& TPersistent::StaticClass() {
  // Built on the first call, so other static tables can refer to it whatever their order of
  // construction.
  static const ClassInfo info("TPersistent", nullptr, nullptr, {});
  return info;
}

// Reached when no override takes the source; a null one is named "nil".
void TPersistent::Assign(const TPersistent* source) {
  const std::string from = source ? source->ClassName() : std::string("nil");
  throw EConvertError("Impossible d'affecter " + from + " à " + ClassName());
}
