#pragma once
// Window layer: how a TLabel is painted (window_classes.h).
class QPainter;
class TLabel;

bool PaintLabel(TLabel& label, QPainter& painter);
