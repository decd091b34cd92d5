#pragma once
// Window layer: installs its peers for forms, list boxes, images and timers
// (controls/peer_factory.h). The application does at start, a designer
// before it shows pictures; calling it again changes nothing.
void UseWindowPeers();
