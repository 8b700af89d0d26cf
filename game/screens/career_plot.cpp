// career_plot.cpp: finding and loading the plots module.
#include "game/screens/career_plot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace gigwright {

// The search runs once per process, and its result is kept in the two statics below: a module
// found is returned on every later call, and a failure is kept too, so later calls neither search
// again nor retry.
CareerPlots* career_plots(QString* why) {
    static CareerPlots* plots = nullptr;
    static QString failed;
    if (!plots && failed.isEmpty()) {
        // Beside the program in a build, or in the program's own library folder once installed.
        const QDir program(QCoreApplication::applicationDirPath());
        // Places are tried in this order, and the first one whose file loads as a CareerPlots ends
        // the search.
        const QStringList places = {
            program.absolutePath(),
            program.absoluteFilePath(QStringLiteral(GIGWRIGHT_PLOTS_FROM_BINARY)),
            program.absoluteFilePath(QStringLiteral("..")),
        };
        QStringList tried;
        for (const QString& place : places) {
            const QString file = QDir(place).absoluteFilePath(QStringLiteral("libgigwright-plots.so"));
            // A place without the file adds nothing to `tried`, so when no place has it the
            // message says "not found" rather than "could not be loaded".
            if (!QFileInfo(file).isFile()) {
                continue;
            }
            QPluginLoader loader(file);
            // qobject_cast gives null when loading fails or the instance is not a CareerPlots;
            // that place's error is then kept and the next place is tried.
            plots = qobject_cast<CareerPlots*>(loader.instance());
            if (plots) {
                break;
            }
            tried << loader.errorString();
        }
        if (!plots) {
            // For example, if two places had the file and both failed, both errors appear in one
            // line, joined by "; ".
            failed = tried.isEmpty()
                         ? QStringLiteral("The plots module libgigwright-plots.so was not found.")
                         : QStringLiteral("The plots module could not be loaded: %1")
                               .arg(tried.join(QStringLiteral("; ")));
        }
    }
    // `why` is filled on every call that fails, not only on the first one, from the message kept
    // at that time.
    if (!plots && why) {
        *why = failed;
    }
    return plots;
}

}  // namespace gigwright
