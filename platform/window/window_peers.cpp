/*
 * Registers one maker function for each model class, so that this single call ties the program's
 * forms, list boxes, images and timers to the window layer's peers.
 */
#include "window/window_peers.h"

#include "controls/image.h"
#include "controls/listbox.h"
#include "controls/peer_factory.h"
#include "controls/timer.h"
#include "forms/form.h"
#include "window/event_loop_timer.h"
#include "window/form_window.h"
#include "window/graphic_paint.h"
#include "window/listbox_widget.h"

void UseWindowPeers() {
  PeerFactory<TForm, FormPeer>::Install(MakeFormWindow);
  PeerFactory<TListBox, ControlPeer>::Install(MakeListWidget);
  PeerFactory<TImage, ControlPeer>::Install(MakeScreenImage);
  PeerFactory<TTimer, TimerPeer>::Install(MakeEventLoopTimer);
}
