/*
 * Builds table entries for properties that TControl implements but leaves out of its own published
 * table, so that descendants can choose which to publish. Each call returns a new PropInfo that
 * ties a name to TControl's accessors. A declared default has to agree with the value the control
 * starts with, as set by the member initializers in TControl or by the descendant's constructor.
 */
#include <letrix/controls/control.h>
#include <letrix/graphics/color_property.h>

// Entries shared by the published tables of several control classes.
namespace controlprops {

PropInfo Cursor() {
  return prop::Enum<TControl, TCursor>("Cursor", TControl::CursorIdents(), &TControl::Cursor, &TControl::SetCursor,
                                       Stored::Default(crDefault));
}

PropInfo Hint() { return prop::String<TControl>("Hint", &TControl::Hint, &TControl::SetHint); }

PropInfo Align() {
  // 0 is alNone, the initial FAlign.
  return prop::Enum<TControl, TAlign>("Align", TControl::AlignIdents(), &TControl::Align, &TControl::SetAlign,
                                      Stored::Default(0));
}

// The default is a parameter because classes can start with different colours; TControl itself
// starts with clBtnFace.
PropInfo Color(TColor declaredDefault) {
  return prop::Color<TControl>("Color", &TControl::Color, &TControl::SetColor, Stored::Default(declaredDefault));
}

PropInfo Enabled() {
  return prop::Boolean<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, Stored::Default(1));
}

PropInfo Visible() {
  return prop::Boolean<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, Stored::Default(1));
}

PropInfo ParentShowHint() {
  return prop::Boolean<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint,
                                 Stored::Default(1));
}

// Independent of ParentShowHint: neither setter touches the other's flag.
PropInfo ShowHint() {
  return prop::Boolean<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, Stored::Default(0));
}

PropInfo DragCursor() {
  // Shares the cursor names with Cursor but starts from crDrag, not crDefault.
  return prop::Enum<TControl, TCursor>("DragCursor", TControl::CursorIdents(), &TControl::DragCursor,
                                       &TControl::SetDragCursor, Stored::Default(crDrag));
}

PropInfo DragMode() {
  return prop::Enum<TControl, TDragMode>("DragMode", TControl::DragModeIdents(), &TControl::DragMode,
                                         &TControl::SetDragMode, Stored::Default(0));
}

PropInfo PopupMenu() {
  // Holds the menu's name rather than a pointer, so setting it needs no lookup and the menu need
  // not exist yet. An empty name means no menu and is not stored.
  return {
      .name = "PopupMenu",
      .kind = PropKind::Reference,
      .get =
          [](const TPersistent& o) { return stream::Value::Identifier(static_cast<const TControl&>(o).PopupMenu()); },
      .set = [](TPersistent& o,
                const stream::Value& v) { static_cast<TControl&>(o).SetPopupMenu(propvalue::ToIdentName(v)); },
      .stored =
          Stored::When([](const TPersistent& o) { return !static_cast<const TControl&>(o).PopupMenu().empty(); })};
}

// Needs both accessors: FontView looks without making a font, Font makes the control's own.
PropInfo Font() { return prop::LazyObject<TControl, TFont>("Font", &TControl::Font, &TControl::FontView); }

PropInfo Event(const std::string& name, EventSlot event) { return prop::Event<TControl>(name, event); }

std::vector<PropInfo> WithGraphicEvents(std::vector<PropInfo> own) {
  // The list takes its element type from the first entry, so std::pair has to stay spelled out
  // there. The events are appended after the caller's own entries, in this order.
  for (const auto& [name, event] : {std::pair{"OnClick", TControl::OnClick},
                                    {"OnDblClick", TControl::OnDblClick},
                                    {"OnDragDrop", TControl::OnDragDrop},
                                    {"OnDragOver", TControl::OnDragOver},
                                    {"OnEndDrag", TControl::OnEndDrag},
                                    {"OnMouseDown", TControl::OnMouseDown},
                                    {"OnMouseMove", TControl::OnMouseMove},
                                    {"OnMouseUp", TControl::OnMouseUp},
                                    {"OnStartDrag", TControl::OnStartDrag}})
    own.push_back(Event(name, event));
  return own;
}

}  // namespace controlprops
