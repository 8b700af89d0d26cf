// window.cpp: the editor window's layout, rendering and click handlers.
#include "editor/window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/screens/widgets.h"

// The pictures live in a static library: register them before the first use.
static void init_editor_resources() {
    Q_INIT_RESOURCE(editor);
}

namespace gigwright::editor {

namespace {
QString qs(const std::string& text) {
    return QString::fromStdString(text);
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
    init_editor_resources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Gigwright Editor V1.0"));

    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    root->addLayout(grid);

    grid->addWidget(make_label(this, "Label9", QStringLiteral("Band Index:")), 0, 0);
    txtcounter_ = make_label(this, "txtcounter", QString());
    grid->addWidget(txtcounter_, 0, 1);

    grid->addWidget(make_label(this, "Label1", QStringLiteral("Band Name:")), 1, 0);
    txtBandName_ = make_box("txtBandName", &BoxTexts::txtBandName);
    grid->addWidget(txtBandName_, 1, 1, 1, 2);

    grid->addWidget(make_label(this, "Label3", QStringLiteral("Band Popularity:")), 2, 0);
    txtbandPop_ = make_box("txtbandPop", &BoxTexts::txtbandPop);
    grid->addWidget(txtbandPop_, 2, 1);
    grid->addWidget(make_label(this, "Label5", QStringLiteral("Max = 4000")), 2, 2);

    grid->addWidget(make_label(this, "Label2", QStringLiteral("Track Name:")), 3, 0);
    txtTrackName_ = make_box("txtTrackName", &BoxTexts::txtTrackName);
    grid->addWidget(txtTrackName_, 3, 1, 1, 2);

    grid->addWidget(make_label(this, "Label4", QStringLiteral("Track Popularity:")), 4, 0);
    txtTrackPop_ = make_box("txtTrackPop", &BoxTexts::txtTrackPop);
    grid->addWidget(txtTrackPop_, 4, 1);
    grid->addWidget(make_label(this, "Label6", QStringLiteral("Max = 80")), 4, 2);

    grid->addWidget(make_label(this, "Label7", QStringLiteral("Advertising:")), 5, 0);
    txtAdvert_ = make_box("txtAdvert", &BoxTexts::txtAdvert);
    grid->addWidget(txtAdvert_, 5, 1);
    grid->addWidget(make_label(this, "Label8", QStringLiteral("Max = 150")), 5, 2);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(10);

    auto* commands = new QHBoxLayout;
    root->addStretch(1);
    root->addLayout(commands);
    auto* previous_button = new QPushButton(QStringLiteral("Previous"), this);
    previous_button->setObjectName(QStringLiteral("Previous"));
    auto* next_button = new QPushButton(QStringLiteral("Next"), this);
    next_button->setObjectName(QStringLiteral("next"));
    auto* confirm = new QPushButton(QStringLiteral("Confirm Changes"), this);
    confirm->setObjectName(QStringLiteral("Command1"));
    auto* random_band = new QPushButton(QStringLiteral("Randomise"), this);
    random_band->setObjectName(QStringLiteral("Command2"));
    random_band->setToolTip(QStringLiteral("Creates random band"));
    auto* save = make_picture(this, "Image1", QStringLiteral("Save Changes"),
                              QStringLiteral(":/editor/icons/save.svg"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{previous_button, next_button, confirm, random_band}) {
        commands->addWidget(w, 0, Qt::AlignBottom);
    }
    commands->addStretch(1);
    commands->addWidget(save);

    connect(previous_button, &QPushButton::clicked, this, [this] {
        previous(editor_);
        render();
    });
    connect(next_button, &QPushButton::clicked, this, [this] {
        next(editor_);
        render();
    });
    connect(confirm, &QPushButton::clicked, this, [this] {
        confirm_changes(editor_, dialogs_, typed());
        render();
    });
    connect(random_band, &QPushButton::clicked, this, [this] {
        randomise(editor_, random_);
        render();
    });
    connect(save, &QToolButton::clicked, this, [this] {
        save_changes(editor_, dialogs_, bands_path_);
        render();
    });

    open(editor_, dialogs_, bands_path_);
    render();
    resize(520, 300);
}

QLineEdit* EditorWindow::make_box(const char* name, std::string BoxTexts::*text) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    // The model holds what is typed, so that rendering never wipes unconfirmed typing.
    connect(box, &QLineEdit::textEdited, this,
            [this, text](const QString& value) { editor_.boxes.*text = value.toStdString(); });
    return box;
}

BoxTexts EditorWindow::typed() const {
    return BoxTexts{txtBandName_->text().toStdString(), txtbandPop_->text().toStdString(),
                    txtTrackName_->text().toStdString(), txtTrackPop_->text().toStdString(),
                    txtAdvert_->text().toStdString()};
}

void EditorWindow::render() {
    txtcounter_->setText(qs(editor_.txtcounter));
    show_text(txtBandName_, editor_.boxes.txtBandName);
    show_text(txtbandPop_, editor_.boxes.txtbandPop);
    show_text(txtTrackName_, editor_.boxes.txtTrackName);
    show_text(txtTrackPop_, editor_.boxes.txtTrackPop);
    show_text(txtAdvert_, editor_.boxes.txtAdvert);
}

}  // namespace gigwright::editor
