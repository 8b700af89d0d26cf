// literal_text.h: makes texts from players and files show exactly as written in Qt's controls.
#pragma once

#include <QString>

namespace gigwright {

// A caption for a button, or for a label that is a buddy, that shows `text` as written: those
// take '&' as the mark of a keyboard shortcut, so every '&' is doubled.
QString literal_caption(const QString& text);

// A tooltip that shows `text` as written. Qt shows a tooltip as rich text when it looks like
// markup; such a text is handed over escaped, as a paragraph that keeps its spaces. Any other
// text is returned as it is.
QString literal_tooltip(const QString& text);

}  // namespace gigwright
