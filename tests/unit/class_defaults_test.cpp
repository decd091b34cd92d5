// Each default is written twice, in a class's constructor and in its
// published table, and the storing rules trust the table: a fresh instance
// of every registered class must hold what its table declares, or a
// changed value would go unwritten and an unchanged one be written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <letrix/core/component.h>
#include <letrix/designing/design_host.h>

namespace {

// Sub-objects (Font) are checked through their own table.
void ExpectDeclaredDefaults(const ClassInfo& cls, TPersistent& object, const std::string& path) {
  for (const PropInfo* p : cls.Properties()) {
    if (p->kind == PropKind::Object) {
      ExpectDeclaredDefaults(p->objectClass(), *p->object(object), path + p->name + ".");
      continue;
    }
    if (p->stored.mode != Stored::Mode::Default) continue;
    EXPECT_EQ(p->ordinal(object), p->stored.defaultValue) << path << p->name;
  }
}

TEST(ClassDefaults, AFreshInstanceOfEveryRegisteredClassHoldsEachDeclaredDefault) {
  design::RegisterDesignClasses();
  const auto classes = ClassRegistry::Classes();
  ASSERT_FALSE(classes.empty());
  for (const ClassInfo* cls : classes) {
    ASSERT_TRUE(cls->CanCreate()) << cls->Name();
    const std::unique_ptr<TComponent> instance(cls->Create(nullptr));
    ExpectDeclaredDefaults(*cls, *instance, cls->Name() + ".");
  }
}

}  // namespace
