// main_screen.h: the office (`main`): shows the office model and forwards each click to its rule.
#pragma once

#include <array>
#include <functional>
#include <tuple>

#include <QButtonGroup>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include "game/game.h"
#include "game/office/status.h"

namespace gigwright {

class MainScreen : public QWidget {
    Q_OBJECT
public:
    explicit MainScreen(Game& game, QWidget* parent = nullptr);

    // Shows the office model and the state as they stand.
    void render();

    // The line of feedback under the commands: what the last command did.
    void set_feedback(const QString& text);

signals:
    void quitRequested();
    void saveRequested();
    void chartRequested();
    void careerRequested();
    // A command has run and the office shows its result.
    void commandDone();
    void gigRequested();
    void helpRequested();
    // The player turned the Weekly accounts option on or off.
    void weeklyAccountsChanged(bool on);

private:
    void run(void (*operation)(Game&));
    // Runs a command, says on the feedback line what it changed, and shows the result.
    void act(const std::function<void()>& command);
    static void sync_list(QListWidget* list, const std::vector<std::string>& rows);

    Game& game_;
    QLabel* txtname_;
    QLabel* txtdate_;
    QLabel* txtcash_;
    QLabel* txtapplicant_;
    QPushButton* hire_;
    QPushButton* dismiss_;
    QListWidget* members_;
    QLabel* txtsex_;
    QLabel* txtage_;
    QLabel* txtinstrument_;
    QLabel* txttalent_;
    QLabel* txtcharisma_;
    QLabel* txtattitude_;
    QLabel* txtlooks_;
    QPushButton* sack_;
    QListWidget* songlist_;
    QButtonGroup* promote_;
    QToolButton* next_week_;
    QToolButton* record_song_;
    QToolButton* send_demo_;
    QToolButton* play_gig_;
    QToolButton* save_game_;
    QToolButton* music_chart_;
    QToolButton* interview_;
    QToolButton* holiday_;
    QToolButton* lessons_;
    QPushButton* exit_;
    QPushButton* career_;
    QCheckBox* weekly_accounts_;
    QLabel* feedback_;
    QIcon single_mark_;
    QIcon no_mark_;
    std::array<QLabel*, std::tuple_size_v<decltype(StatusStrip::figures)>> status_{};
};

}  // namespace gigwright
