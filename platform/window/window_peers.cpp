#include <letrix/window/window_peers.h>

#include <letrix/controls/image.h>
#include <letrix/controls/listbox.h>
#include <letrix/controls/peer_factory.h>
#include <letrix/controls/timer.h>
#include <letrix/forms/form.h>
#include <letrix/window/event_loop_timer.h>
#include <letrix/window/form_window.h>
#include <letrix/window/graphic_paint.h>
#include <letrix/window/listbox_widget.h>

void UseWindowPeers() {
  PeerFactory<TForm, FormPeer>::Install(MakeFormWindow);
  PeerFactory<TListBox, ControlPeer>::Install(MakeListWidget);
  PeerFactory<TImage, ControlPeer>::Install(MakeScreenImage);
  PeerFactory<TTimer, TimerPeer>::Install(MakeEventLoopTimer);
}
