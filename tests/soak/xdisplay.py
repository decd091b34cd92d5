"""A connection of the test's own to the X server, through libX11, for the
queries that the soak repeats hundreds of times a minute: a window's pixels
and size, and the active window. Starting a tool for each took 15 ms on an
idle machine and 250 ms on a loaded one, too coarse to time 200 ms ticks."""

import ctypes
import ctypes.util

from PIL import Image

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
XA_WINDOW = 33
LSB_FIRST = 0


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p),
                ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


def load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                        ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong))]
    xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
        [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    xlib.XFree.argtypes = [ctypes.c_void_p]
    return xlib


class XDisplay:
    def __init__(self, name):
        self.xlib = load_xlib()
        self.display = self.xlib.XOpenDisplay(name.encode())
        if not self.display:
            raise AssertionError(f"cannot open the X display {name}")
        self.root = self.xlib.XDefaultRootWindow(self.display)
        self.active_atom = self.xlib.XInternAtom(self.display, b"_NET_ACTIVE_WINDOW", 0)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.xlib.XCloseDisplay(self.display)

    def grab(self, window, width, height):
        """The window's pixels as the server holds them, 24-bit RGB."""
        image = self.xlib.XGetImage(self.display, window, 0, 0, width, height, ALL_PLANES, ZPIXMAP)
        if not image:
            raise AssertionError(f"cannot grab window {window}")
        try:
            shot = image.contents
            if (shot.depth, shot.bits_per_pixel, shot.byte_order) != (24, 32, LSB_FIRST):
                raise AssertionError(f"a {shot.depth}-bit image in {shot.bits_per_pixel}-bit pixels, "
                                     f"byte order {shot.byte_order}: not BGRX")
            data = ctypes.string_at(shot.data, shot.bytes_per_line * shot.height)
            return Image.frombuffer("RGB", (shot.width, shot.height), data, "raw", "BGRX", shot.bytes_per_line, 1)
        finally:
            image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))

    def size(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.xlib.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                      ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                                      ctypes.byref(depth)):
            raise AssertionError(f"cannot read the geometry of window {window}")
        return width.value, height.value

    def active_window(self):
        """The window the window manager names active, or 0."""
        kind, form, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        value = ctypes.POINTER(ctypes.c_ulong)()
        if self.xlib.XGetWindowProperty(self.display, self.root, self.active_atom, 0, 1, 0, XA_WINDOW,
                                        ctypes.byref(kind), ctypes.byref(form), ctypes.byref(count),
                                        ctypes.byref(left), ctypes.byref(value)) != 0:
            raise AssertionError("cannot read _NET_ACTIVE_WINDOW")
        try:
            return value[0] if count.value else 0
        finally:
            if value:
                self.xlib.XFree(value)
