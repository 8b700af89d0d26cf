// gig_screen.h: the gig screen (`gig`): venue, application and set list; forwards each click.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "game/game.h"
#include "game/music/gig.h"

namespace gigwright {

class GigScreen : public QWidget {
    Q_OBJECT
public:
    GigScreen(Game& game, GigBooking& booking, QWidget* parent = nullptr);

    // Shows the booking model as it stands.
    void render();

signals:
    void backRequested();
    // The gig has been played and reviewed: the newspaper is next.
    void gigPlayed();

private:
    Game& game_;
    GigBooking& booking_;
    QButtonGroup* location_;
    QLineEdit* txtcapacity_;
    QLineEdit* txtticket_;
    QLineEdit* txthire_;
    QPushButton* apply_;
    QComboBox* combo1_;
    QLabel* tracks_[kSetListTracks];
    QPushButton* clear_;
    QPushButton* back_;
    QPushButton* play_;
};

}  // namespace gigwright
