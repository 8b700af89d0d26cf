// literal_text.cpp: escapes for the places where Qt reads shortcut marks or markup in a text.
#include "platform/qt/literal_text.h"

#include <QTextDocument>

namespace gigwright {

QString literal_caption(const QString& text) {
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

QString literal_tooltip(const QString& text) {
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

}  // namespace gigwright
