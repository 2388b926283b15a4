/*
 * Builds the About screen: a centred, fixed-width box on a light panel, with a drawn house emblem
 * beside the program's title in two lines and the version, then a double rule and a 확인 button that
 * closes the screen. Helpers in the anonymous namespace make the emblem, the slate title labels,
 * the rules and a palette that ignores the skin. The constructor applies that palette to the
 * panel, the rules and the button one by one. All layout is built once in the constructor, and the
 * only behaviour afterwards is closing.
 */
#include "TFAbout.h"

#include "shell/ProgramTitle.h"
#include "shell/TopBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QColor kSlate(67, 76, 88);

// A house under a roof with a window and a door, in the title's slate: the office's emblem.
QPixmap emblem(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in a 100 × 100 unit square scaled to the requested size. At 112
    // pixels each unit is 1.12 pixels, so the emblem keeps its proportions at any size.
    p.scale(size / 100.0, size / 100.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 234, 239));
    p.drawEllipse(QRectF(2, 2, 96, 96));

    const QColor accent(196, 90, 60);
    // The roof is a band, not a solid triangle. The outer outline runs from 14 to 86 with its apex
    // at 18, and the inner one runs from 22 to 78 with its apex at 26, which leaves a stroke 8
    // units thick.
    QPainterPath roof;
    roof.moveTo(14, 50);
    roof.lineTo(50, 18);
    roof.lineTo(86, 50);
    roof.lineTo(78, 50);
    roof.lineTo(50, 26);
    roof.lineTo(22, 50);
    roof.closeSubpath();
    p.setBrush(accent);
    p.drawPath(roof);
    p.drawRect(QRectF(66, 24, 8, 16)); // chimney

    p.setBrush(kSlate);
    QPainterPath body;
    body.moveTo(24, 50);
    body.lineTo(50, 28);
    body.lineTo(76, 50);
    body.lineTo(76, 80);
    body.lineTo(24, 80);
    body.closeSubpath();
    p.drawPath(body);

    p.setBrush(QColor(250, 214, 120));
    p.drawRect(QRectF(32, 54, 14, 12)); // window
    p.setBrush(Qt::white);
    p.drawRect(QRectF(55, 56, 13, 24)); // door
    p.setBrush(kSlate);
    // The door knob is in the body's slate so that it shows on the white door.
    p.drawEllipse(QRectF(64, 67, 2.5, 2.5));

    p.setBrush(accent);
    p.drawRect(QRectF(16, 80, 68, 4)); // ground
    return pixmap;
}

QLabel *titleLabel(const QString &text, int pixelSize, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAccessibleName(text);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->setForegroundRole(QPalette::WindowText); // not the Text role of the panel's Base
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kSlate);
    label->setPalette(pal);
    return label;
}

// The style's own light palette with every colour marked as set, so none of the skin's colours
// is inherited in its place.
QPalette plainPalette(const QStyle *style)
{
    QPalette plain = style->standardPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            plain.setBrush(g, r, plain.brush(g, r));
        }
    }
    // Window is forced to white after the loop, so the panel's background is white even where the
    // style's standard window colour is not.
    plain.setColor(QPalette::Window, Qt::white);
    return plain;
}

QFrame *rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

QString TFAbout::versionText()
{
    return QStringLiteral("Version 1.01 (1028)");
}

TFAbout::TFAbout(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner)
{
    setObjectName(QStringLiteral("FAbout"));
    auto *topBar = new TopBar(this, QStringLiteral("sPanel1"), 46);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("aboutPanel"));
    // A plain light panel whatever the skin, so the slate title reads on dark skins as well.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Window);
    const QPalette plain = plainPalette(style());
    panel->setPalette(plain);
    topBar->column()->addWidget(panel, 1);

    // The box itself keeps its own size in the middle of whatever room the container gives.
    auto *box = new QWidget(panel);
    box->setObjectName(QStringLiteral("aboutBox"));
    // The box is fixed at 520 pixels wide; the grid's empty outer cells take all the spare room.
    box->setFixedWidth(520);
    auto *outer = new QGridLayout(panel);
    outer->addWidget(box, 1, 1);
    // Rows 0 and 2 stretch 1:2, so spare height splits one third above the box and two thirds
    // below it, which places the box above centre. The equal column stretches centre it
    // horizontally. Example: with 300 spare pixels, 100 go above the box and 200 below.
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 2);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto *content = new QVBoxLayout(box);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(10);

    auto *head = new QHBoxLayout;
    head->setSpacing(24);
    auto *picture = new QLabel(box);
    picture->setObjectName(QStringLiteral("aboutPicture"));
    picture->setPixmap(emblem(112));
    // The picture carries no text, so it is named with the full program title for screen readers.
    picture->setAccessibleName(kProgramTitle);
    head->addWidget(picture, 0, Qt::AlignTop);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *first = titleLabel(kProgramTitleFirst, 21, true, box);
    first->setObjectName(QStringLiteral("titleFirst"));
    auto *rest = titleLabel(kProgramTitleRest, 32, true, box);
    rest->setObjectName(QStringLiteral("titleRest"));
    // The version comes from the static versionText(), so the same string can be had without
    // building this screen.
    auto *version = titleLabel(versionText(), 13, false, box);
    version->setObjectName(QStringLiteral("versionLabel"));
    titles->addWidget(first);
    titles->addWidget(rest);
    titles->addSpacing(8);
    titles->addWidget(version);
    // The stretch keeps the three lines at the top of the head row when the emblem is taller than
    // they are.
    titles->addStretch(1);
    head->addLayout(titles, 1);
    content->addLayout(head);

    content->addSpacing(12);
    // Two sunken horizontal rules one after the other make a double line. Each rule is given the
    // plain palette directly, so its shading does not follow the skin.
    for (int i = 0; i < 2; ++i) {
        QFrame *line = rule(box);
        line->setPalette(plain);
        content->addWidget(line);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_close = new QPushButton(QStringLiteral(" 확인"), box);
    m_close->setObjectName(QStringLiteral("b_Close"));
    m_close->setAccessibleName(m_close->text());
    m_close->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_close->setMinimumWidth(100);
    // A skin's style sheet keeps children from inheriting the panel's palette; give it directly.
    m_close->setPalette(plain);
    buttons->addWidget(m_close);
    content->addLayout(buttons);
    connect(m_close, &QPushButton::clicked, this, &TFAbout::b_CloseClick);
}

void TFAbout::b_CloseClick()
{
    // Closing goes through the screen's own close(); nothing is saved or returned.
    close();
}
