// window.cpp: the editor window's layout, rendering and click handlers.
#include "editor/window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/screens/style.h"
#include "game/screens/widgets.h"
#include "platform/qt/accessible_role.h"

namespace gigwright::editor {

namespace {
// Qt reads the std::string as UTF-8, which matches the model's UTF-8 box texts.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* caption(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = make_label(parent, name, text);
    label->setProperty("role", "caption");
    return label;
}

QPushButton* command(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text);
    button->setAutoDefault(true);  // Enter clicks the focused command, as Space does
    return button;
}

void show_text(QLineEdit* box, const std::string& text) {
    // Only a real change is written, so the cursor stays where the user left it.
    if (box->text() != qs(text)) {
        box->setText(qs(text));
    }
}
}  // namespace

EditorWindow::EditorWindow(Editor& editor, Random& random, Dialogs& dialogs, std::string bands_path,
                           QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      random_(random),
      dialogs_(dialogs),
      bands_path_(std::move(bands_path)) {
    // The window presents itself to accessibility tools as a window and takes the object name
    // Form1.
    announce_as(this, QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Gigwright Editor V1.0"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 14, 16, 14);
    root->setSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->addWidget(caption(this, "Label9", QStringLiteral("Band Index:")));
    txtcounter_ = make_label(this, "txtcounter", QString());
    txtcounter_->setProperty("role", "title");
    heading->addWidget(txtcounter_);
    heading->addStretch(1);
    root->addLayout(heading);

    // The record being edited, one box per field, each named by its caption.
    auto* record = new QGroupBox(this);
    record->setObjectName(QStringLiteral("bandPanel"));
    record->setAccessibleName(QStringLiteral("Band"));
    auto* grid = new QGridLayout(record);
    root->addWidget(record);
    // Each row ties a caption to its box: the BoxTexts member its edits go into, the window field
    // that keeps the box, and an optional limit caption. limit_name and limit are either both null
    // or both set, and the rows run top to bottom in the order the fields are stored.
    const struct {
        const char* caption_name;
        const char* caption_text;
        const char* box_name;
        std::string BoxTexts::*text;
        QLineEdit** box;
        const char* limit_name;
        const char* limit;
    } fields[] = {
        {"Label1", "Band Name:", "txtBandName", &BoxTexts::txtBandName, &txtBandName_, nullptr,
         nullptr},
        {"Label3", "Band Popularity:", "txtbandPop", &BoxTexts::txtbandPop, &txtbandPop_, "Label5",
         "Max = 4000"},
        {"Label2", "Track Name:", "txtTrackName", &BoxTexts::txtTrackName, &txtTrackName_, nullptr,
         nullptr},
        {"Label4", "Track Popularity:", "txtTrackPop", &BoxTexts::txtTrackPop, &txtTrackPop_,
         "Label6", "Max = 80"},
        {"Label7", "Advertising:", "txtAdvert", &BoxTexts::txtAdvert, &txtAdvert_, "Label8",
         "Max = 150"},
    };
    // row is the grid row, one per field, so Band Name sits in row 0 and Advertising in row 4.
    int row = 0;
    for (const auto& f : fields) {
        const QString text = QString::fromLatin1(f.caption_text);
        QLabel* label = caption(record, f.caption_name, text);
        grid->addWidget(label, row, 0);
        *f.box = make_box(f.box_name, f.text);
        (*f.box)->setAccessibleName(text);
        label->setBuddy(*f.box);
        if (f.limit) {
            grid->addWidget(*f.box, row, 1);
            grid->addWidget(caption(record, f.limit_name, QString::fromLatin1(f.limit)), row, 2);
        } else {
            // Without a limit caption, the box spans columns 1 and 2 and takes the width that
            // caption would have had.
            grid->addWidget(*f.box, row, 1, 1, 2);
        }
        ++row;
    }
    // Only column 1 stretches, so widening the window widens the boxes while the captions keep
    // their natural width.
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(10);

    auto* commands = new QHBoxLayout;
    // The stretch above the command row keeps the buttons at the bottom when the window grows
    // taller.
    root->addStretch(1);
    root->addLayout(commands);
    auto* previous_button = command(this, "Previous", QStringLiteral("Previous"));
    auto* next_button = command(this, "next", QStringLiteral("Next"));
    auto* confirm = command(this, "Command1", QStringLiteral("Confirm Changes"));
    auto* random_band = command(this, "Command2", QStringLiteral("Randomise"));
    random_band->setToolTip(literal_tooltip(QStringLiteral("Creates random band")));
    // Save Changes is a picture button, wired below through QToolButton::clicked, and sits alone
    // at the right after the row's stretch.
    auto* save =
        make_picture(this, "Image1", QStringLiteral("Save Changes"), picture_path("save-changes"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{previous_button, next_button, confirm, random_band}) {
        commands->addWidget(w, 0, Qt::AlignBottom);
    }
    commands->addStretch(1);
    commands->addWidget(save);

    // Each handler runs one core operation and then render. An operation that changes the record
    // refreshes editor_.boxes through update; one that goes nowhere leaves them as typed. So
    // render shows either the record or the typing.
    connect(previous_button, &QPushButton::clicked, this, [this] {
        previous(editor_);
        render();
    });
    connect(next_button, &QPushButton::clicked, this, [this] {
        next(editor_);
        render();
    });
    connect(confirm, &QPushButton::clicked, this, [this] {
        // confirm_changes stores the typed texts in the model first, so after a refusal render
        // keeps them. After success it shows the stored values, for example Band Popularity
        // "4000.5" shows "4000". The returned flag is not needed here.
        confirm_changes(editor_, dialogs_, typed());
        render();
    });
    connect(random_band, &QPushButton::clicked, this, [this] {
        randomise(editor_, random_);
        render();
    });
    connect(save, &QToolButton::clicked, this, [this] {
        // save_changes takes the editor as const and changes nothing; render still runs, so every
        // handler ends the same way.
        save_changes(editor_, dialogs_, bands_path_);
        render();
    });

    // Each key sequence clicks its button, so keys and clicks take the same path. Ctrl with either
    // Return or the keypad Enter confirms.
    bind_key(this, QKeySequence(Qt::Key_PageUp), previous_button);
    bind_key(this, QKeySequence(Qt::Key_PageDown), next_button);
    bind_key(this, QKeySequence(Qt::CTRL | Qt::Key_Return), confirm);
    bind_key(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), confirm);
    bind_key(this, QKeySequence(Qt::CTRL | Qt::Key_R), random_band);
    bind_key(this, QKeySequence(Qt::CTRL | Qt::Key_S), save);

    // The file is opened only after every box exists and every handler is connected, since render
    // writes to all five boxes.
    open(editor_, dialogs_, bands_path_);
    render();
    resize(560, 360);
}

QLineEdit* EditorWindow::make_box(const char* name, std::string BoxTexts::*text) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    // The model holds what is typed, so that rendering never wipes unconfirmed typing.
    connect(box, &QLineEdit::textEdited, this,
            [this, text](const QString& value) { editor_.boxes.*text = value.toStdString(); });
    return box;
}

// Reads the five boxes as they stand; the brace list must keep the BoxTexts member order.
BoxTexts EditorWindow::typed() const {
    return BoxTexts{txtBandName_->text().toStdString(), txtbandPop_->text().toStdString(),
                    txtTrackName_->text().toStdString(), txtTrackPop_->text().toStdString(),
                    txtAdvert_->text().toStdString()};
}

// The counter label is always rewritten. The boxes go through show_text and change only when the
// model's text differs from what they show.
void EditorWindow::render() {
    txtcounter_->setText(qs(editor_.txtcounter));
    show_text(txtBandName_, editor_.boxes.txtBandName);
    show_text(txtbandPop_, editor_.boxes.txtbandPop);
    show_text(txtTrackName_, editor_.boxes.txtTrackName);
    show_text(txtTrackPop_, editor_.boxes.txtTrackPop);
    show_text(txtAdvert_, editor_.boxes.txtAdvert);
}

}  // namespace gigwright::editor
