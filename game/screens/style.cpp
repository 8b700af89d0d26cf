// style.cpp: loads the shared style sheet and sets the palette and fonts both programs use.
#include "game/screens/style.h"

#include <QFile>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

// The resources live in a static library: they must be registered by name before the first use,
// and the registration macro only works outside a namespace.
static void register_resources() {
    Q_INIT_RESOURCE(resources);
}

namespace gigwright {

namespace {
// The stage palette: near-black walls, warm amber light, off-white text.
const QColor kWall(0x17, 0x13, 0x1d);
const QColor kPanel(0x21, 0x1c, 0x29);
const QColor kRaised(0x2a, 0x24, 0x33);
const QColor kText(0xef, 0xe7, 0xda);
const QColor kMuted(0x8e, 0x87, 0x97);
const QColor kAmber(0xf2, 0xa5, 0x41);
const QColor kInk(0x15, 0x12, 0x1b);

QPalette stage_palette() {
    QPalette p;
    p.setColor(QPalette::Window, kWall);
    p.setColor(QPalette::WindowText, kText);
    p.setColor(QPalette::Base, kInk);
    p.setColor(QPalette::AlternateBase, kPanel);
    p.setColor(QPalette::Text, kText);
    p.setColor(QPalette::Button, kRaised);
    p.setColor(QPalette::ButtonText, kText);
    p.setColor(QPalette::BrightText, kAmber);
    p.setColor(QPalette::Highlight, kAmber);
    p.setColor(QPalette::HighlightedText, kInk);
    p.setColor(QPalette::ToolTipBase, kRaised);
    p.setColor(QPalette::ToolTipText, kText);
    p.setColor(QPalette::PlaceholderText, kMuted);
    p.setColor(QPalette::Link, kAmber);
    p.setColor(QPalette::Light, QColor(0x4a, 0x40, 0x56));
    p.setColor(QPalette::Midlight, QColor(0x3b, 0x33, 0x47));
    p.setColor(QPalette::Mid, QColor(0x2f, 0x29, 0x37));
    p.setColor(QPalette::Dark, QColor(0x0f, 0x0d, 0x13));
    p.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x6b, 0x62, 0x75));
    }
    return p;
}
}  // namespace

void init_resources() {
    static const bool registered = [] {
        register_resources();
        return true;
    }();
    (void)registered;
}

QString picture_path(const char* name) {
    return QStringLiteral(":/gigwright/icons/%1.svg").arg(QString::fromLatin1(name));
}

void apply_style(QApplication& app, const char* program_icon) {
    init_resources();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(stage_palette());
    // DejaVu comes with the build's packages, so the look is the same on every machine.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(picture_path(program_icon)));

    QFile sheet(QStringLiteral(":/gigwright/style.qss"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
}

}  // namespace gigwright
