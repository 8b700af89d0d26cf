// newspaper_screen.cpp: the newspaper's layout and rendering.
#include "game/screens/newspaper_screen.h"

#include <QGridLayout>

#include "game/screens/stage.h"
#include "game/screens/widgets.h"

namespace gigwright {

namespace {
// Figures sit in read-only fields, which a reader can select and move through but cannot edit;
// each field's accessible name is its caption.
QLineEdit* make_field(QWidget* parent, const char* name, const QString& caption) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption);
    field->setReadOnly(true);
    return field;
}
}  // namespace

// Keeps a reference to the paper, which render() reads each time it runs, so the paper must
// outlive the screen.
NewspaperScreen::NewspaperScreen(const Newspaper& paper, QWidget* parent)
    : QWidget(parent), paper_(paper) {
    setObjectName(QStringLiteral("thenewspaper"));
    setWindowTitle(QStringLiteral("Gigwright - Newspaper"));
    // Without this attribute, a plain QWidget subclass does not paint a style-sheet background.
    setAttribute(Qt::WA_StyledBackground);
    // A page of newsprint: a heavy rule, the headline, a double rule, the review, and the figures
    // under a last rule.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(26, 18, 26, 18);
    layout->setVerticalSpacing(6);
    // A rule of thickness 4 heads the page. The two rules of thickness 1 at rows 2 and 3 form the
    // double rule under the headline.
    layout->addWidget(make_rule(this, 4), 0, 0, 1, 4);
    auto* heading = make_label(this, "Label1", QStringLiteral("GIG REPORT"));
    heading->setProperty("role", "title");
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading, 1, 0, 1, 4);
    layout->addWidget(make_rule(this, 1), 2, 0, 1, 4);
    layout->addWidget(make_rule(this, 1), 3, 0, 1, 4);
    txtnews_ = make_label(this, "txtnews", QString());
    txtnews_->setWordWrap(true);
    txtnews_->setMinimumHeight(90);
    txtnews_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    txtnews_->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(txtnews_, 4, 0, 1, 4);
    layout->addWidget(make_rule(this, 1), 5, 0, 1, 4);
    // Row 6 has four columns: caption, field, caption, field. Stretch on columns 1 and 3 gives the
    // spare width to the two fields.
    layout->addWidget(make_label(this, "Label3", QStringLiteral("Attendance:")), 6, 0);
    txtattend_ = make_field(this, "txtattend", QStringLiteral("Attendance:"));
    layout->addWidget(txtattend_, 6, 1);
    layout->addWidget(make_label(this, "Label4", QStringLiteral("Profit:")), 6, 2);
    txtprofit_ = make_field(this, "txtprofit", QStringLiteral("Profit:"));
    layout->addWidget(txtprofit_, 6, 3);
    ok_ = make_link(this, "Label2", QStringLiteral("OK"));
    ok_->setDefault(true);
    layout->addWidget(ok_, 7, 3, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);
    // OK only emits closed; whatever receives that signal moves the game on.
    connect(ok_, &QPushButton::clicked, this, &NewspaperScreen::closed);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bind_key(this, QKeySequence(key), ok_);
    }
    Stage::set_first_focus(this, ok_);
}

// Reads all three texts from the paper again on each call, then focuses OK so the keyboard starts
// on it.
void NewspaperScreen::render() {
    txtnews_->setText(QString::fromStdString(paper_.txtnews));
    txtattend_->setText(QString::fromStdString(paper_.txtattend));
    txtprofit_->setText(QString::fromStdString(paper_.txtprofit));
    ok_->setFocus();
}

}  // namespace gigwright
