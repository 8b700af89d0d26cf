// help_screen.cpp: the guide in a read-only browser, with BACK under it.
#include "game/screens/help_screen.h"

#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "game/screens/stage.h"
#include "game/screens/style.h"
#include "game/screens/widgets.h"

namespace gigwright {

HelpScreen::HelpScreen(QWidget* parent) : QWidget(parent) {
    init_resources();
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("Gigwright Help"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    auto* heading = make_label(this, "helpTitle", QStringLiteral("HOW TO PLAY"));
    heading->setProperty("role", "title");
    layout->addWidget(heading);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setAccessibleName(QStringLiteral("How to play"));
    // The guide links only to its own sections; nothing leaves the program.
    text_->setOpenExternalLinks(false);
    // Tab leaves the guide for BACK: were the links on the keyboard, Tab would walk them round
    // and round and BACK would be out of its reach. The arrows and Page keys read the guide.
    text_->setTabChangesFocus(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    text_->setSource(QUrl(QStringLiteral("qrc:/gigwright/help/guide.html")));
    layout->addWidget(text_, 1);

    auto* back = make_link(this, "helpBack", QStringLiteral("BACK"));
    back->setToolTip(QStringLiteral("Back to the game (Escape)"));
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, &HelpScreen::backRequested);
    bind_key(this, QKeySequence(Qt::Key_Escape), back);
    // The keyboard reads: arrows, Page Up and Page Down scroll the guide.
    Stage::set_first_focus(this, text_);
}

void HelpScreen::open(const QString& topic) {
    text_->horizontalScrollBar()->setValue(0);
    if (topic.isEmpty()) {
        text_->verticalScrollBar()->setValue(0);
    } else {
        text_->scrollToAnchor(topic);
    }
}

}  // namespace gigwright
