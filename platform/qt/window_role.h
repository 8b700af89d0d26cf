// window_role.h: the programs' windows are plain widgets, which a screen reader would hear as a
// nameless filler; it must hear each as a window with its title, as in any desktop program.
#pragma once

class QWidget;

namespace gigwright {

// Makes `window`, a plain widget shown as a top-level window, announce itself as a window. Call
// it in the widget's constructor, before anything asks how it is announced.
void announce_as_window(QWidget* window);

}  // namespace gigwright
