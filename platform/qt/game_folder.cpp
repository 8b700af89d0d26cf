// game_folder.cpp: choosing, making and seeding the game folder.
#include "platform/qt/game_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "common/record_file.h"
#include "common/rival_band.h"

namespace gigwright {

GameFolder open_game_folder(const QString& chosen) {
    QString path = chosen;
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/gigwright");
    }
    GameFolder folder;
    folder.path = QDir::cleanPath(path).toStdString();
    const std::string shown = folder.path;
    struct stat seen {};
    if (::stat(folder.path.c_str(), &seen) != 0) {
        // Made for this player only: the folders above it with the usual permissions.
        // The folder's own making says why when it cannot be made (a file in the way above it,
        // no permission).
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (::mkdir(folder.path.c_str(), 0700) != 0 && errno != EEXIST) {
            folder.problem = "The game folder " + shown + " cannot be made: " +
                             std::strerror(errno) +
                             ". Nothing can be saved until it can; choose another with "
                             "--data-dir.";
        }
        return folder;
    }
    if (!S_ISDIR(seen.st_mode)) {
        folder.problem = "The game folder " + shown +
                         " is not a folder. Nothing can be saved; choose another with --data-dir.";
    } else if (::access(folder.path.c_str(), W_OK | X_OK) != 0) {
        folder.problem = "The game folder " + shown + " cannot be written: " +
                         std::strerror(errno) +
                         ". The games in it can be loaded, but none can be saved.";
    }
    return folder;
}

QString default_bands_file() {
    // The system's data folders only: the player's own (~/.local/share) holds the game folder,
    // whose bands.dat is the player's, not a default.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QStringList places = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& place : places) {
        QString installed = QDir(place).filePath(QStringLiteral("gigwright/bands.dat"));
        if (QDir::cleanPath(place) != QDir::cleanPath(own) && QFileInfo(installed).isFile()) {
            return installed;
        }
    }
    // In a build: beside the game, or one folder up from the editor.
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programs.filePath(QStringLiteral("bands.dat")),
          programs.filePath(QStringLiteral("../bands.dat"))}) {
        if (QFileInfo(candidate).isFile()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

GameFolder ready_game_folder(const QString& chosen) {
    GameFolder folder = open_game_folder(chosen);
    if (folder.problem.empty()) {
        folder.problem = seed_bands(folder.path, default_bands_file());
    }
    return folder;
}

std::string seed_bands(const std::string& folder, const QString& default_bands) {
    if (default_bands.isEmpty()) {
        return {};  // nothing to start from: the chart starts without rivals
    }
    FileRead source =
        read_record_file(default_bands.toStdString(), kMaxBandRecords, "a rival bands file");
    if (!source.read()) {
        return "The default rival bands were not copied. " + source.reason;
    }
    bool placed = false;
    const std::string bytes(source.records.bytes());
    if (std::string error = place_file_if_absent(folder + "/bands.dat", bytes, placed);
        !error.empty()) {
        return "The default rival bands were not copied. " + error;
    }
    return {};
}

}  // namespace gigwright
