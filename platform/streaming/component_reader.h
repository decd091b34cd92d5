#pragma once
// Applies a description to components: creates the children in stored order,
// marks each loading while its properties arrive, sets fields and binds
// events by name on the root, then tells every component loading has ended.
#include <functional>
#include <memory>
#include <string>

#include <letrix/core/component.h>
#include <letrix/core/value_tree.h>
#include <letrix/streaming/codecs.h>

namespace stream {

struct ReadOptions {
  // Components are being designed: nothing is bound, handlers keep their names.
  bool designing = false;
  // Named in errors ("Form1.txt: line 3, column 5: ...").
  std::string sourceName;
  // While designing, a component of a class that is not registered is made
  // by this stand-in maker, owned by owner, and keeps its entry whole
  // (core/kept_properties.h); without one, such a class is refused. A
  // property its class does not publish is kept while designing, in any case.
  std::function<TComponent*(TComponent* owner)> placeholder{};
};

// Reads the entries a reader gives (ReadBinaryEntries, ReadTextEntries)
// into the existing root, each component made as its entry is read, so that
// no tree is held; a read error is named by options.sourceName. Such an
// error may come after some components were made: they stay in root, as
// after a property's error, and ReadRoot frees them with its root.
void ReadInto(const EntrySource& entries, TComponent& root, const ReadOptions& options);

// Reads node into the existing root (its class may be a descendant of the
// stored one, as for a program's own form class).
void ReadInto(const ObjectNode& node, TComponent& root, const ReadOptions& options);
// The same with a tree that is the reader's to let go: each child's part
// is freed once read, so the tree is not held whole beside the components.
void ReadInto(ObjectNode&& node, TComponent& root, const ReadOptions& options);

// Creates the root from the registered classes and reads node into it. A
// root class that is not registered (a program's TForm1) is read as
// unregisteredAs, the nearest registered base the caller knows (TForm).
struct ReadResult {
  std::unique_ptr<TComponent> root;
  std::string className;  // as stored, to be written back unchanged
};
ReadResult ReadRoot(const ObjectNode& node, const ClassInfo& unregisteredAs, const ReadOptions& options);
ReadResult ReadRoot(ObjectNode&& node, const ClassInfo& unregisteredAs, const ReadOptions& options);
ReadResult ReadRoot(const EntrySource& entries, const ClassInfo& unregisteredAs, const ReadOptions& options);

// Applies one property value by its possibly dotted name, as reading does;
// throws EReadError naming the component and the property.
void ApplyProperty(TComponent& component, const Property& property, const ReadOptions& options);
// The same for a value that was not read from a description: its error is
// the reason alone, for the caller to say where the value came from.
void AssignProperty(TComponent& component, const Property& property, const ReadOptions& options);

}  // namespace stream
