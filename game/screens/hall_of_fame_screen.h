// hall_of_fame_screen.h: the hall of fame page (`halloffame`), reached from the title: the ten
// best careers played in this game folder.
#pragma once

#include <QLabel>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include "game/state/hall_of_fame.h"

namespace gigwright {

class HallOfFameScreen : public QWidget {
    Q_OBJECT
public:
    explicit HallOfFameScreen(QWidget* parent = nullptr);

    // Shows `careers`, best first, and `note` (why the file could not be read) when there is one.
    void show_careers(const HallOfFame& careers, const QString& note);

signals:
    void backRequested();

private:
    QTableWidget* table_;
    QLabel* empty_;
    QLabel* note_;
};

}  // namespace gigwright
