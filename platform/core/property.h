#pragma once
// Published properties as data: each knows how to read its value as a stream
// value, write one back through the class's accessor, and whether it is stored.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <letrix/core/event_handlers.h>
#include <letrix/core/exceptions.h>
#include <letrix/core/ident_table.h>
#include <letrix/core/object.h>
#include <letrix/core/value_tree.h>

class ClassInfo;
class TComponent;

enum class PropKind { Integer, Boolean, String, Enum, Set, Color, Object, Strings, Binary, Event, Reference };

// When a property is written to a window description.
struct Stored {
  enum class Mode { Always, Never, Default, NotEmpty, When };
  Mode mode = Mode::Always;
  int64_t defaultValue = 0;
  std::function<bool(const TPersistent&)> predicate;
  static Stored Always();
  static Stored Never();
  static Stored Default(int64_t value);  // integers, enumerations, colours, booleans, sets
  static Stored NotEmpty();              // strings, string lists, binary data
  static Stored When(std::function<bool(const TPersistent&)> predicate);
};

struct PropInfo {
  std::string name;
  PropKind kind;
  const IdentTable* idents = nullptr;           // Enum, Set
  const ClassInfo& (*objectClass)() = nullptr;  // Object
  std::function<stream::Value(const TPersistent&)> get{};
  std::function<void(TPersistent&, const stream::Value&)> set{};  // throws EConvertError
  Stored stored{};
  std::function<TPersistent*(TPersistent&)> object{};  // Object: the sub-object, made if not yet made
  // Object: the sub-object as it stands, or the shared default it would be
  // made from, for readers that must not make it (writing, stored checks).
  std::function<const TPersistent*(const TPersistent&)> view{};
  std::function<EventHandler*(TPersistent&)> event{};    // Event: the handler slot
  std::function<int64_t(const TPersistent&)> ordinal{};  // Integer, Boolean, Enum, Set, Color

  bool IsStored(const TPersistent& instance) const;
};

// A published method of a root class, bound by name to event properties.
struct MethodInfo {
  std::string name;
  std::function<void(TPersistent& root, TObject* sender)> call;
  // The method of root as a handler. It refers to this entry of the class
  // table, which lasts as long as the program, so that the handler is two
  // pointers and made without allocating.
  TNotifyEvent Bind(TPersistent& root) const {
    return [this, &root](TObject* sender) { call(root, sender); };
  }
};

// A published field of a root class, set to the component of the same name.
struct FieldInfo {
  std::string name;
  const ClassInfo& (*fieldClass)();
  std::function<void(TPersistent& root, TComponent* component)> assign;
};

// Conversions between stream values and property types; they throw
// EConvertError naming what was expected.
namespace propvalue {
int64_t ToInteger(const stream::Value& v);
int32_t ToInt32(const stream::Value& v);
bool ToBoolean(const stream::Value& v);
std::string ToAnsi(const stream::Value& v);
int64_t ToIdent(const stream::Value& v, const IdentTable& table);
uint32_t ToSet(const stream::Value& v, const IdentTable& table);  // bit n for the entry of value n
std::vector<std::string> ToStrings(const stream::Value& v);
// A view of the value's own bytes, so that a large payload is not copied
// on its way to the property.
std::string_view ToBinary(const stream::Value& v);
std::string ToIdentName(const stream::Value& v);

stream::Value FromIdent(int64_t value, const IdentTable& table);
stream::Value FromSet(uint32_t bits, const IdentTable& table);
stream::Value FromStrings(const std::vector<std::string>& lines);
}  // namespace propvalue

// Builders for the per-class tables, from a getter and a setter member.
namespace prop {

template <class C>
const C& Self(const TPersistent& o) {
  return static_cast<const C&>(o);
}
template <class C>
C& Self(TPersistent& o) {
  return static_cast<C&>(o);
}

template <class C, class Get, class Setter>
PropInfo Integer(std::string name, Get get, Setter set, Stored stored = Stored::Always()) {
  return {.name = std::move(name),
          .kind = PropKind::Integer,
          .get = [get](const TPersistent& o) { return stream::Value::Integer((Self<C>(o).*get)()); },
          .set = [set](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToInt32(v)); },
          .stored = std::move(stored),
          .ordinal = [get](const TPersistent& o) -> int64_t { return (Self<C>(o).*get)(); }};
}

template <class C, class Get, class Setter>
PropInfo Boolean(std::string name, Get get, Setter set, Stored stored) {
  return {.name = std::move(name),
          .kind = PropKind::Boolean,
          .get = [get](const TPersistent& o) { return stream::Value::Boolean((Self<C>(o).*get)()); },
          .set = [set](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToBoolean(v)); },
          .stored = std::move(stored),
          .ordinal = [get](const TPersistent& o) -> int64_t { return (Self<C>(o).*get)() ? 1 : 0; }};
}

template <class C, class Get, class Setter>
PropInfo String(std::string name, Get get, Setter set, Stored stored = Stored::NotEmpty()) {
  return {.name = std::move(name),
          .kind = PropKind::String,
          .get = [get](const TPersistent& o) { return stream::Value::Str((Self<C>(o).*get)()); },
          .set = [set](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToAnsi(v)); },
          .stored = std::move(stored)};
}

template <class C, class E, class Get, class Setter>
PropInfo Enum(std::string name, const IdentTable& table, Get get, Setter set, Stored stored) {
  const IdentTable* t = &table;
  return {
      .name = std::move(name),
      .kind = PropKind::Enum,
      .idents = t,
      .get = [get,
              t](const TPersistent& o) { return propvalue::FromIdent(static_cast<int64_t>((Self<C>(o).*get)()), *t); },
      .set = [set, t](TPersistent& o,
                      const stream::Value& v) { (Self<C>(o).*set)(static_cast<E>(propvalue::ToIdent(v, *t))); },
      .stored = std::move(stored),
      .ordinal = [get](const TPersistent& o) { return static_cast<int64_t>((Self<C>(o).*get)()); }};
}

template <class C, class Get, class Setter>
PropInfo Set(std::string name, const IdentTable& table, Get get, Setter set, Stored stored = Stored::Always()) {
  const IdentTable* t = &table;
  return {.name = std::move(name),
          .kind = PropKind::Set,
          .idents = t,
          .get = [get, t](const TPersistent& o) { return propvalue::FromSet((Self<C>(o).*get)(), *t); },
          .set = [set, t](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToSet(v, *t)); },
          .stored = std::move(stored),
          .ordinal = [get](const TPersistent& o) -> int64_t { return (Self<C>(o).*get)(); }};
}

// A sub-object written as dotted sub-properties ("Font.Height"), those of
// its own that are stored, while it is stored itself.
template <class C, class S, class Get>
PropInfo Object(std::string name, Get get, Stored stored = Stored::Always()) {
  return {.name = std::move(name),
          .kind = PropKind::Object,
          .objectClass = &S::StaticClass,
          .stored = std::move(stored),
          .object = [get](TPersistent& o) -> TPersistent* { return (Self<C>(o).*get)(); },
          .view = [get](const TPersistent& o) -> const TPersistent* { return (Self<C>(o).*get)(); }};
}

// The same for a sub-object made on first write (core/made_on_write.h):
// get makes it, view gives it as it stands without making it.
template <class C, class S, class Get, class View>
PropInfo LazyObject(std::string name, Get get, View view, Stored stored = Stored::Always()) {
  PropInfo info = Object<C, S>(std::move(name), get, std::move(stored));
  info.view = [view](const TPersistent& o) -> const TPersistent* { return &(Self<C>(o).*view)(); };
  return info;
}

template <class C, class Get, class Setter>
PropInfo Strings(std::string name, Get get, Setter set, Stored stored = Stored::NotEmpty()) {
  return {.name = std::move(name),
          .kind = PropKind::Strings,
          .get = [get](const TPersistent& o) { return propvalue::FromStrings((Self<C>(o).*get)()); },
          .set = [set](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToStrings(v)); },
          .stored = std::move(stored)};
}

template <class C, class Get, class Setter>
PropInfo Binary(std::string name, Get get, Setter set, Stored stored = Stored::NotEmpty()) {
  return {.name = std::move(name),
          .kind = PropKind::Binary,
          .get = [get](const TPersistent& o) { return stream::Value::Bytes((Self<C>(o).*get)()); },
          .set = [set](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToBinary(v)); },
          .stored = std::move(stored)};
}

// An event: stored by its handler's name, only when one is bound. C keeps
// its handlers by slot (core/event_handlers.h).
template <class C>
PropInfo Event(std::string name, EventSlot slot) {
  return {.name = std::move(name),
          .kind = PropKind::Event,
          .get = [slot](const TPersistent& o) { return stream::Value::Identifier(Self<C>(o).Handler(slot).name); },
          .set =
              [slot](TPersistent& o, const stream::Value& v) {
                Self<C>(o).SetHandler(slot, EventHandler{propvalue::ToIdentName(v), {}});
              },
          .stored = Stored::When([slot](const TPersistent& o) { return !Self<C>(o).Handler(slot).name.empty(); }),
          .event = [slot](TPersistent& o) { return &Self<C>(o).HandlerSlot(slot); }};
}

}  // namespace prop

// Builders for the method and field tables of a root class such as a form.
template <class C>
MethodInfo Method(std::string name, void (C::*method)(TObject*)) {
  return {std::move(name), [method](TPersistent& root, TObject* sender) { (static_cast<C&>(root).*method)(sender); }};
}

template <class C, class F>
FieldInfo Field(std::string name, F* C::*field) {
  return {std::move(name), &F::StaticClass, [field](TPersistent& root, TComponent* component) {
            static_cast<C&>(root).*field = static_cast<F*>(component);
          }};
}
