#include "controls/control.h"

// Entries shared by the published tables of several control classes.
namespace controlprops {

PropInfo Cursor() {
  return Prop::Enum<TControl, TCursor>("Cursor", TControl::CursorIdents(), &TControl::Cursor, &TControl::SetCursor,
                                       Stored::Default(crDefault));
}

PropInfo Hint() { return Prop::String<TControl>("Hint", &TControl::Hint, &TControl::SetHint); }

PropInfo Align() {
  return Prop::Enum<TControl, TAlign>("Align", TControl::AlignIdents(), &TControl::Align, &TControl::SetAlign,
                                      Stored::Default(0));
}

PropInfo Color(TColor declaredDefault) {
  return Prop::Color<TControl>("Color", &TControl::Color, &TControl::SetColor, Stored::Default(declaredDefault));
}

PropInfo Enabled() {
  return Prop::Boolean<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, Stored::Default(1));
}

PropInfo Visible() {
  return Prop::Boolean<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, Stored::Default(1));
}

PropInfo ParentShowHint() {
  return Prop::Boolean<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint,
                                 Stored::Default(1));
}

PropInfo ShowHint() {
  return Prop::Boolean<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, Stored::Default(0));
}

PropInfo DragCursor() {
  return Prop::Enum<TControl, TCursor>("DragCursor", TControl::CursorIdents(), &TControl::DragCursor,
                                       &TControl::SetDragCursor, Stored::Default(crDrag));
}

PropInfo DragMode() {
  return Prop::Enum<TControl, TDragMode>("DragMode", TControl::DragModeIdents(), &TControl::DragMode,
                                         &TControl::SetDragMode, Stored::Default(0));
}

PropInfo PopupMenu() {
  PropInfo p{"PopupMenu", PropKind::Reference, nullptr, nullptr,
             [](const TPersistent& o) {
               return stream::Value::Identifier(static_cast<const TControl&>(o).PopupMenu());
             },
             [](TPersistent& o, const stream::Value& v) {
               static_cast<TControl&>(o).SetPopupMenu(propvalue::ToIdentName(v));
             },
             Stored::When([](const TPersistent& o) { return !static_cast<const TControl&>(o).PopupMenu().empty(); }),
             {}, {}, {}};
  return p;
}

PropInfo Font() { return Prop::Object<TControl, TFont>("Font", &TControl::Font); }

PropInfo Event(const std::string& name, EventHandler TControl::*member) { return Prop::Event<TControl>(name, member); }

}  // namespace controlprops
