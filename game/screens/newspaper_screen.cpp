// newspaper_screen.cpp: the newspaper's layout and rendering.
#include "game/screens/newspaper_screen.h"

#include <QCloseEvent>
#include <QGridLayout>

#include "game/screens/widgets.h"

namespace gigwright {

namespace {
QLineEdit* make_field(QWidget* parent, const char* name, const QString& caption) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption);
    field->setReadOnly(true);
    return field;
}
}  // namespace

NewspaperScreen::NewspaperScreen(const Newspaper& paper, QWidget* parent)
    : QWidget(parent, Qt::Window), paper_(paper) {
    setObjectName(QStringLiteral("thenewspaper"));
    setWindowTitle(QStringLiteral("Gigwright - Newspaper"));
    auto* layout = new QGridLayout(this);
    auto* heading = make_label(this, "Label1", QStringLiteral("GIG REPORT"));
    heading->setProperty("role", "title");
    layout->addWidget(heading, 0, 0, 1, 2);
    txtnews_ = make_label(this, "txtnews", QString());
    txtnews_->setWordWrap(true);
    txtnews_->setMinimumHeight(100);
    txtnews_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(txtnews_, 1, 0, 1, 2);
    layout->addWidget(make_label(this, "Label3", QStringLiteral("Attendance:")), 2, 0);
    txtattend_ = make_field(this, "txtattend", QStringLiteral("Attendance:"));
    layout->addWidget(txtattend_, 2, 1);
    layout->addWidget(make_label(this, "Label4", QStringLiteral("Profit:")), 3, 0);
    txtprofit_ = make_field(this, "txtprofit", QStringLiteral("Profit:"));
    layout->addWidget(txtprofit_, 3, 1);
    ok_ = make_link(this, "Label2", QStringLiteral("OK"));
    ok_->setDefault(true);
    layout->addWidget(ok_, 4, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    connect(ok_, &QPushButton::clicked, this, &NewspaperScreen::closed);
    resize(460, 300);
}

void NewspaperScreen::render() {
    txtnews_->setText(QString::fromStdString(paper_.txtnews));
    txtattend_->setText(QString::fromStdString(paper_.txtattend));
    txtprofit_->setText(QString::fromStdString(paper_.txtprofit));
    ok_->setFocus();
}

void NewspaperScreen::closeEvent(QCloseEvent* event) {
    // Closing the paper with the window's control returns to the office, as OK does.
    event->ignore();
    emit closed();
}

}  // namespace gigwright
