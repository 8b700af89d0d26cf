// display.h: one plain line and exit status 1, instead of the toolkit's abort, when a program is
// started where no display can be opened.
#pragma once

namespace gigwright {

// Call first in main, before the QApplication is made. `program` is the command's name
// ("gigwright"), `title` the program's ("Gigwright").
//
// When nothing names a display (no DISPLAY or WAYLAND_DISPLAY, while the platform is the desktop
// one: QT_QPA_PLATFORM unset, xcb or wayland, and no -platform or -display argument), prints one
// line on stderr saying so and how to start the program, and exits with status 1. Otherwise it
// returns, and a display the toolkit then fails to open while the QApplication is being made
// gives the same line and status instead of the toolkit's abort. Every other message still
// reaches the message handler that was installed before.
void require_display(int argc, char** argv, const char* program, const char* title);

}  // namespace gigwright
