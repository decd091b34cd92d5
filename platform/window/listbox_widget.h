#pragma once
// Window layer: TListBox's widget, a QListWidget dressed as the platform's
// list box, in its parent form's window.
#include <memory>

#include <letrix/controls/control_peer.h>

class QListWidget;
class TListBox;

// The peer of a list box whose parent form has a window; null otherwise.
std::unique_ptr<ControlPeer> MakeListWidget(TListBox& list);
// The list's widget, null before it is made.
QListWidget* ListWidgetOf(const TListBox& list);
// The list's widget, made now if the list has not been shown yet: what
// assistive technology lists, shown or not, must be there.
QListWidget* ListWidgetMadeNow(const TListBox& list);
