#pragma once
// Window layer: windows of fixed size that stay so on Wayland. There the
// toolkit draws the frames itself, with a maximise box on every window, and a
// click on it asks the compositor to maximise the window. The compositor then
// demands the maximised size, and ends the connection of a program that shows
// the window at its own.

// On Wayland, refuses from now on the maximised state to every window of the
// program while it is of fixed size: the window is shown anew, at its size,
// where the compositor places it. Elsewhere the window manager draws the
// frames, with no such box. Needs a QApplication; a second call does nothing.
void GuardFixedSizeWindows();
