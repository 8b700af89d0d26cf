// window.h: the editor's one window (`Form1`): shows the editor's model, forwards each click.
#pragma once

#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "editor/core/editor.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace gigwright::editor {

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    // Loading the window opens `bands_path` (bands.dat in the game folder).
    EditorWindow(Editor& editor, Random& random, Dialogs& dialogs,
                 std::string bands_path = kBandsFile, QWidget* parent = nullptr);

    // Shows the model as it stands.
    void render();

private:
    QLineEdit* make_box(const char* name, std::string BoxTexts::*text);
    BoxTexts typed() const;

    Editor& editor_;
    Random& random_;
    Dialogs& dialogs_;
    std::string bands_path_;

    QLabel* txtcounter_;
    QLineEdit* txtBandName_;
    QLineEdit* txtbandPop_;
    QLineEdit* txtTrackName_;
    QLineEdit* txtTrackPop_;
    QLineEdit* txtAdvert_;
};

}  // namespace gigwright::editor
