#include "window/window_peers.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/timer.h"
#include "forms/form.h"
#include "window/event_loop_timer.h"
#include "window/form_window.h"
#include "window/graphic_paint.h"
#include "window/label_paint.h"
#include "window/listbox_widget.h"
#include "window/window_classes.h"

// One line a shown class.
void UseWindowPeers() {
  RegisterWindowClass(WindowClass<TForm, FormPeer>{.makePeer = MakeFormWindow});
  RegisterWindowClass(WindowClass<TListBox, ControlPeer>{
      .makePeer = MakeListWidget, .listed = [](const TListBox& list) { ListWidgetMadeNow(list); }});
  RegisterWindowClass(WindowClass<TImage, ControlPeer>{.makePeer = MakeScreenImage, .paint = PaintImage});
  RegisterWindowClass(WindowClass<TLabel, ControlPeer>{.paint = PaintLabel});
  RegisterWindowClass(WindowClass<TTimer, TimerPeer>{.makePeer = MakeEventLoopTimer});
}
