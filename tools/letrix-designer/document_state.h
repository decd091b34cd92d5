#pragma once
// What undo needs of a document, without copying its pictures: each
// component's published values through the property tables, and each
// picture's bitmap shared with the component that shows it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/value_tree.h"
#include "graphics/bitmap.h"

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
};

// The root first, then the components it owns, in order.
using DocumentState = std::vector<ComponentState>;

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

bool SameValue(const stream::Value& a, const stream::Value& b);
// The description of the document that state stands for, its pictures
// left out, nested and entered as the writer does.
stream::ObjectNode DescriptionOf(const DocumentState& state, const std::string& rootClassName);

// What a value holds in memory, for the undo history's budget.
size_t HeldBytes(const stream::Value& value);
size_t HeldBytes(const ComponentState& state);
size_t HeldBytes(const TBitmap& bitmap);

}  // namespace designer
