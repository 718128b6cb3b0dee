// WindowStyle: the look of the whole window. 0 is the platform's plain look;
// 1 blue, 2 green and 3 silver are skins given as style sheets.
#pragma once

class QWidget;

void apply_window_style(QWidget& window, int style);
// The style last applied to the window (0 before any).
int window_style(const QWidget& window);
