/*
 * Fills the window layer's registry, tying each shown class to the function that makes its peer
 * and to the painter or lister it has, if any.
 */
#include <letrix/window/window_peers.h>

#include <letrix/controls/image.h>
#include <letrix/controls/label.h>
#include <letrix/controls/listbox.h>
#include <letrix/controls/timer.h>
#include <letrix/forms/form.h>
#include <letrix/window/event_loop_timer.h>
#include <letrix/window/form_window.h>
#include <letrix/window/graphic_paint.h>
#include <letrix/window/label_paint.h>
#include <letrix/window/listbox_widget.h>
#include <letrix/window/window_classes.h>

// One line a shown class.
void UseWindowPeers() {
  RegisterWindowClass(WindowClass<TForm, FormPeer>{.makePeer = MakeFormWindow});
  RegisterWindowClass(WindowClass<TListBox, ControlPeer>{
      .makePeer = MakeListWidget, .listed = [](const TListBox& list) { ListWidgetMadeNow(list); }});
  RegisterWindowClass(WindowClass<TImage, ControlPeer>{.makePeer = MakeScreenImage, .paint = PaintImage});
  // With no makePeer the factory is given null, so a label is shown through its painter, by way of
  // PaintWithClassPainter.
  RegisterWindowClass(WindowClass<TLabel, ControlPeer>{.paint = PaintLabel});
  RegisterWindowClass(WindowClass<TTimer, TimerPeer>{.makePeer = MakeEventLoopTimer});
}
