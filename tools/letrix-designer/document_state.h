#pragma once
// What undo needs of a document, without copying its pictures: each
// component's published values through the property tables, and each
// picture's bitmap shared with the component that shows it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <letrix/core/component.h>
#include <letrix/core/value_tree.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/streaming/component_writer.h>

namespace designer {

struct PropertyValue {
  std::string name;  // dotted from the component: "Font.Height"
  stream::Value value;
  bool stored;  // written to the description by the storing rules
};

struct PictureValue {
  std::string name;                       // the picture's dotted name: "Picture"
  std::shared_ptr<const TBitmap> bitmap;  // null for an empty picture
};

struct ComponentState {
  const TComponent* component;  // identity while one change runs; never followed later
  std::string className;
  std::string name;
  std::string nestedIn;                   // the component it is nested in; empty for the root
  StreamEntry entry;                      // its entry's flags and child position, as read
  std::vector<PropertyValue> properties;  // every property that has a writer
  std::vector<PictureValue> pictures;
  // What the component keeps of what was read (core/kept_properties.h):
  // a placeholder's whole entry, a known class's unknown properties and
  // their order; and the entries of the components it owns (an inline
  // frame's), which the document's own list does not hold.
  std::shared_ptr<const KeptProperties> kept;
  std::vector<stream::ObjectNode> owned;
};

// The root first, then the components it owns, in order.
using DocumentState = std::vector<ComponentState>;

// The class as the description names it: a placeholder's stored class, a
// known class as spelled where it was read.
std::string StoredClassName(const TComponent& component);

ComponentState CaptureComponent(const TComponent& component, const TComponent& root);
DocumentState CaptureDocument(const TComponent& root);

// A component's state held while a change runs, its values in the binary
// form's bytes: held as values, a large document's every property would
// take some two hundred bytes more than it does in the file.
struct PackedState {
  ComponentState head;  // all but the properties
  std::string values;   // the properties as one binary stream
  std::vector<bool> stored;
};
using PackedDocument = std::vector<PackedState>;

PackedDocument PackDocument(const TComponent& root);
ComponentState Unpack(const PackedState& packed);

// The root first, then the components it owns: the places a state names.
TComponent* ComponentAt(TComponent& root, size_t place);

using stream::SameValue;
// Whether two states keep the same of what was read.
bool SameKept(const ComponentState& a, const ComponentState& b);
// The description of the document that state stands for, its pictures
// left out, nested and entered as the writer does.
stream::ObjectNode DescriptionOf(const DocumentState& state, const std::string& rootClassName);

// What a value holds in memory, for the undo history's budget.
size_t HeldBytes(const stream::Value& value);
size_t HeldBytes(const ComponentState& state);
size_t HeldBytes(const TBitmap& bitmap);

}  // namespace designer
