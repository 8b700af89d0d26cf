// startup_window.cpp: the floor of start-up: a minimal Qt Widgets window (a label and a button),
// measured the same way as the game's title screen.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A minimal window")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.resize(520, 420);
    gigwright::bench::FirstPaint watch(&window);
    window.show();
    return QApplication::exec();
}
