#pragma once
// Window layer: registers every class it shows, with its peer and, where it
// has them, its painter and what assistive technology is given of it
// (window_classes.h). The application does at start, a designer before it
// shows pictures; calling it again changes nothing.
void UseWindowPeers();
