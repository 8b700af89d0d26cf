// command_line.h: the options both programs take, read before any window or display is needed.
#pragma once

#include <QString>
#include <QStringList>

namespace gigwright {

struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    QString data_dir;  // --data-dir, or empty for the standard game folder
    QString text;      // what to print for help, version or an error
};

// Reads `arguments` (the program's name first): --help, --version, --data-dir DIR, and nothing
// else. `program` is the command ("gigwright"), `description` one line on what it is.
CommandLine read_command_line(const QStringList& arguments, const QString& program,
                              const QString& description);

// For main, before the display: reads the command line; prints the help or the version (on
// standard output, status 0) or the error (on standard error, status 2) and returns the status
// to exit with, or -1 when the program is to run. `line` receives what was read.
int answer_command_line(int argc, char** argv, const QString& program, const QString& description,
                        CommandLine& line);

}  // namespace gigwright
