// newspaper_screen.h: the newspaper (`thenewspaper`): the last gig's review, attendance and profit.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "game/music/gig.h"

namespace gigwright {

class NewspaperScreen : public QWidget {
    Q_OBJECT
public:
    explicit NewspaperScreen(const Newspaper& paper, QWidget* parent = nullptr);

    // Shows the newspaper model as it stands.
    void render();

signals:
    // OK: the player has read the report.
    void closed();

private:
    const Newspaper& paper_;
    QLabel* txtnews_;
    QLineEdit* txtattend_;
    QLineEdit* txtprofit_;
    QPushButton* ok_;
};

}  // namespace gigwright
