// display.cpp: the check for a display before the QApplication, and the watch while it is made.
#include "platform/qt/display.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gigwright {

namespace {

std::string refusal_line;                    // the one line, with its newline
QtMessageHandler earlier_handler = nullptr;  // where every other message still goes

[[noreturn]] void refuse() {
    std::fputs(refusal_line.c_str(), stderr);
    std::fflush(stderr);
    // At once: a half-made QApplication must not be torn down, nor the toolkit reach its abort.
    std::_Exit(1);
}

// The toolkit reports a platform it cannot start as a fatal message while the application object
// is being made; later fatal messages are the toolkit's own business.
void on_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && QCoreApplication::startingUp()) {
        refuse();
    }
    if (earlier_handler) {
        earlier_handler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool starts_with(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Whether the toolkit will look for a desktop display: no platform chosen, or X11 or Wayland.
bool wants_desktop_display(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return false;  // chosen on the command line: the toolkit decides
            }
        }
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return !platform || !*platform || starts_with(platform, "xcb") ||
           starts_with(platform, "wayland");
}

}  // namespace

void require_display(int argc, char** argv, const char* program, const char* title) {
    refusal_line = std::string(program) + ": no display found. Start " + title +
                   " from a desktop session, or set DISPLAY (for example: xvfb-run " + program +
                   ").\n";
    if (wants_desktop_display(argc, argv) && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        refuse();
    }
    earlier_handler = qInstallMessageHandler(on_message);
}

}  // namespace gigwright
