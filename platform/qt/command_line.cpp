// command_line.cpp: the options, read with the toolkit's parser.
#include "platform/qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace gigwright {

// Checks the outcomes in a fixed order: a parse failure, then help, then version, then a stray
// argument, then an empty --data-dir. Only when none of them applies does the action stay run,
// with data_dir taken from the option. Because help and version are checked first, "--help extra"
// still prints the help.
CommandLine read_command_line(const QStringList& arguments, const QString& program,
                              const QString& description) {
    // The parser's texts name the program from the application object: one is made for the
    // reading when the program has none yet (before the display is looked for).
    std::unique_ptr<QCoreApplication> reader;
    if (!QCoreApplication::instance()) {
        // These are static because the toolkit needs argc and argv to stay valid for as long as
        // the application object lives. The name is reassigned on each call.
        static int argc = 1;
        static QByteArray name;
        name = program.toLocal8Bit();
        static char* argv[] = {name.data(), nullptr};
        // The temporary application is destroyed when `reader` goes out of scope at return, so a
        // later QApplication can still be made.
        reader = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(QStringLiteral(GIGWRIGHT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption data_dir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the save slots and bands.dat in <dir> instead of the game folder "
                       "(~/.local/share/gigwright). \".\" is the folder the program is started "
                       "from."),
        QStringLiteral("dir"));
    parser.addOption(data_dir);
    // The toolkit's own options (-platform offscreen, -display :1, ...) are the toolkit's to
    // read once the application starts: accepted here, and not listed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "display", "style", "stylesheet", "session", "qwindowgeometry",
                             "qwindowtitle", "qwindowicon"}) {
        // These options take a value, so "-platform offscreen" consumes "offscreen" instead of
        // leaving it as a positional argument for the check below to reject.
        QCommandLineOption toolkit(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkit);
    }
    for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
        QCommandLineOption toolkit(QString::fromLatin1(name));
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkit);
    }

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::error;
        line.text = program + QStringLiteral(": ") + parser.errorText() + QStringLiteral("\n");
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::help;
        // Named as the command is typed, not by the path the program was started from.
        line.text = parser.helpText();
        // For example, a program started as ./build/gigwright has help that begins "Usage:
        // ./build/gigwright", which becomes "Usage: gigwright". When the temporary application was
        // made, argv[0] is already `program`, so nothing changes. If the prefix does not match,
        // the text is kept as it is.
        const QString started =
            QStringLiteral("Usage: ") + QCoreApplication::arguments().value(0);
        if (line.text.startsWith(started)) {
            line.text.replace(0, started.size(), QStringLiteral("Usage: ") + program);
        }
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::version;
        line.text = program + QStringLiteral(" ") + QStringLiteral(GIGWRIGHT_VERSION) +
                    QStringLiteral("\n");
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::error;
        line.text = program + QStringLiteral(": unexpected argument '") +
                    parser.positionalArguments().constFirst() +
                    QStringLiteral("': the program takes only options.\n");
    } else if (parser.isSet(data_dir) && parser.value(data_dir).isEmpty()) {
        line.action = CommandLine::Action::error;
        line.text = program + QStringLiteral(": --data-dir needs a folder.\n");
    } else {
        line.data_dir = parser.value(data_dir);
    }
    // Every error branch above gets this hint, and help and version never do.
    if (line.action == CommandLine::Action::error) {
        line.text += QStringLiteral("Try '") + program + QStringLiteral(" --help' for the options.\n");
    }
    return line;
}

int answer_command_line(int argc, char** argv, const QString& program, const QString& description,
                        CommandLine& line) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    line = read_command_line(arguments, program, description);
    // The text goes back to the local 8-bit encoding, the same one the arguments were read in.
    const QByteArray text = line.text.toLocal8Bit();
    switch (line.action) {
        case CommandLine::Action::run:
            return -1;
        case CommandLine::Action::help:
        case CommandLine::Action::version:
            std::fputs(text.constData(), stdout);
            return 0;
        case CommandLine::Action::error:
            std::fputs(text.constData(), stderr);
            return 2;
    }
    // This is reached only if the action holds a value outside its four enumerators.
    return -1;
}

}  // namespace gigwright
