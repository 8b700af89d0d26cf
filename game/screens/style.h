// style.h: the look both programs share: palette, typography, style sheet and pictures.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>

namespace gigwright {

// Registers the shared resources (style sheet, icons); safe to call any number of times.
void init_resources();

// The path of a picture in the shared resources, e.g. picture_path("next-week").
QString picture_path(const char* name);

// Gives the application the shared look: the Fusion style, a dark stage palette, the fonts and
// the style sheet. `program_icon` names the window icon ("gigwright" or "gigwright-editor").
void apply_style(QApplication& app, const char* program_icon = "gigwright");

}  // namespace gigwright
