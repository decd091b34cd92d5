#pragma once
// Window layer: a window of fixed size that stays so on Wayland. There the
// toolkit draws the frame itself, with a maximise box on every window, and a
// click on it asks the compositor to maximise the window. The compositor then
// demands the maximised size, and ends the connection of a program that shows
// the window at its own.
class QWidget;

// On Wayland, refuses the maximised state while the window is of fixed size:
// the window is shown anew, at its size, where the compositor places it.
// Elsewhere the window manager draws the frame, with no such box. Needs the
// window made (its windowHandle()); guarding it twice is once.
void GuardFixedSize(QWidget& window);
