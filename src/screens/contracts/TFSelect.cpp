/*
 * Builds the contract selector: a card centred in the screen with three fixed-size lists for the
 * transaction kind, the property kind and the explanation-document kind. The property kinds are
 * read from a reference table. Confirm refuses until a property kind and an explanation kind are
 * chosen. It then writes the choices into the shared C_Global fields a new contract screen reads.
 * Finally it asks the screen openers for the screen matching the chosen transaction's code and
 * opens it over the selector. Cancel and close both close the selector. When the screen over it
 * closes, the focus returns to confirm, and the lists keep their choices.
 */
#include "TFSelect.h"

#include "ContractKinds.h"

#include "core/Global.h"
#include "data/ReferenceTables.h"
#include "shell/Platform.h"
#include "shell/input/CodeCombo.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// One message serves both missing choices; the focus then shows which list is at fault.
const QString kChoiceError = QStringLiteral("  선택 오류입니다. !!!   ");

// gExplainKind by the index of the explanation list; index 0 is "nothing chosen".
const QString kExplainKinds[] = {QString(), QStringLiteral("EH"), QStringLiteral("EB"), QStringLiteral("ET"),
                                 QStringLiteral("EG")};

// Captions and lists share kRowHeight, so each caption lines up with its list.
constexpr int kCaptionWidth = 120;
constexpr int kListWidth = 300;
constexpr int kRowHeight = 32;

// The busy pointer is shown while a contract screen is built; whatever way the building ends,
// the pointer comes back.
class BusyPointer
{
public:
    // Qt keeps override cursors on a stack, and each restore removes one. Pairing them in the
    // constructor and destructor keeps the stack balanced on every return path.
    BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Copying is forbidden because a copy's destructor would restore the cursor a second time.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace

TFSelect::TFSelect(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner)
{
    setObjectName(QStringLiteral("FSelect"));
    // This is only the starting size; the grid below stretches with whatever the main window
    // gives.
    resize(904, 583);

    // The choices sit on a card in the middle of whatever space the main window gives.
    auto *root = new QGridLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    // Spare height is split 2:3 above and below the card, so it sits a little above the middle.
    // For example, 500 spare pixels give 200 above and 300 below. The equal column stretches
    // centre it horizontally.
    root->setRowStretch(0, 2);
    root->setRowStretch(2, 3);
    root->setColumnStretch(0, 1);
    root->setColumnStretch(2, 1);

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("sPanel1"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setFrameShadow(QFrame::Raised);
    // The card fills its own background so it stands out from the screen behind it.
    card->setAutoFillBackground(true);
    root->addWidget(card, 1, 1);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(36, 28, 36, 24);
    cardLayout->setSpacing(0);

    auto *title = new QLabel(QStringLiteral("작성할 계약서를 선택하시오."), card);
    title->setObjectName(QStringLiteral("sLabel1"));
    title->setAccessibleName(title->text());
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    cardLayout->addWidget(title);
    cardLayout->addSpacing(22);

    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(12);
    cardLayout->addLayout(rows);

    // Each row puts a disabled caption button in column 0 and the list in column 1. The caption
    // doubles as the list's accessible name.
    auto addRow = [&](int row, const QString &caption, QComboBox *list, const QString &name) {
        list->setObjectName(name);
        list->setAccessibleName(caption);
        list->setEditable(false);
        list->setFixedSize(kListWidth, kRowHeight);
        rows->addWidget(captionButton(caption, card), row, 0);
        rows->addWidget(list, row, 1);
    };

    m_contractKind = new QComboBox(card);
    // The item order must match ContractKinds::ofSelectorIndex, which maps the chosen index back
    // to a contract kind.
    m_contractKind->addItems(ContractKinds::selectorItems());
    addRow(0, QStringLiteral("거래 유형"), m_contractKind, QStringLiteral("sComboBox1"));

    m_propertyKind = new QComboBox(card);
    m_propertyKind->setMaxVisibleItems(25);
    addRow(1, QStringLiteral("물건 종류"), m_propertyKind, QStringLiteral("sComboBox2"));
    // The placeholder "선택하시오" takes index 0, which is why confirm refuses index 0 and below.
    fillCodeCombo(m_propertyKind, QStringLiteral("선택하시오"), ctx.connectionName,
                  ReferenceTables::kPropertyKinds, ReferenceTables::kListForSelector);

    m_explainKind = new QComboBox(card);
    // The five items must stay in step with kExplainKinds, which is indexed by this list's current
    // index.
    m_explainKind->addItems({QStringLiteral("선택하시오."), QStringLiteral("주거용 건축물"),
                             QStringLiteral("비주거용 건축물"), QStringLiteral("토 지"),
                             QStringLiteral("입목, 광업재단, 공장재단")});
    addRow(2, QStringLiteral("확인설명서"), m_explainKind, QStringLiteral("sComboBox3"));

    cardLayout->addSpacing(30);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto makeButton = [&](const QString &text, const QString &name, QStyle::StandardPixmap icon) {
        auto *b = new QPushButton(text, card);
        b->setObjectName(name);
        // Captions start with a space to separate them from the icon, so the accessible name is
        // trimmed.
        b->setAccessibleName(text.trimmed());
        b->setIcon(style()->standardIcon(icon));
        b->setMinimumWidth(90);
        buttons->addWidget(b);
        return b;
    };
    m_confirm = makeButton(QStringLiteral(" 확인"), QStringLiteral("sBitBtn3"), QStyle::SP_DialogOkButton);
    m_cancel = makeButton(QStringLiteral(" 취소"), QStringLiteral("b_Cancel"), QStyle::SP_DialogCancelButton);
    m_close = makeButton(QStringLiteral(" 닫기"), QStringLiteral("b_Close"), QStyle::SP_DialogCloseButton);
    m_confirm->setDefault(true);
    cardLayout->addLayout(buttons);

    connect(m_confirm, &QPushButton::clicked, this, &TFSelect::sBitBtn3Click);
    // Cancel and close do the same thing: both close the selector.
    connect(m_cancel, &QPushButton::clicked, this, &TFSelect::b_CloseClick);
    connect(m_close, &QPushButton::clicked, this, &TFSelect::b_CloseClick);

    setTabOrder(m_contractKind, m_propertyKind);
    setTabOrder(m_propertyKind, m_explainKind);
    setTabOrder(m_explainKind, m_confirm);
    // Focusing the selector puts the focus on the transaction list.
    setFocusProxy(m_contractKind);
}

// A caption is a button that does nothing: drawn disabled so it reads as a label plate.
QPushButton *TFSelect::captionButton(const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setEnabled(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(kCaptionWidth, kRowHeight);
    // Still greyed, but dark enough to read as the list's caption.
    QPalette pal = b->palette();
    // The active text colour at alpha 150 of 255 is used for the disabled state, so captions look
    // greyed but stay readable.
    QColor text = pal.color(QPalette::Active, QPalette::ButtonText);
    text.setAlpha(150);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, text);
    b->setPalette(pal);
    return b;
}

void TFSelect::sBitBtn3Click()
{
    // Index -1 (an empty list) and 0 (the placeholder) are both refused.
    if (m_propertyKind->currentIndex() <= 0) {
        ctx().messages.warning(kChoiceError, this);
        m_propertyKind->setFocus();
        return;
    }
    if (m_explainKind->currentIndex() <= 0) {
        ctx().messages.warning(kChoiceError, this);
        m_explainKind->setFocus();
        return;
    }

    // The busy pointer lasts until this method returns, which covers building and opening the
    // contract screen.
    BusyPointer busy;
    C_Global &g = ctx().global;
    // A new, empty contract: no record key, and a contract kind that matches no screen's code.
    g.gSelWorkNo.clear();
    g.gSelWorkDate.clear();
    g.gContractKind = m_propertyKind->currentText();
    g.gPropertyKind = m_propertyKind->currentText();
    // The checks above keep the index between 1 and 4, so it is always inside kExplainKinds.
    g.gExplainKind = kExplainKinds[m_explainKind->currentIndex()];

    const ContractKind kind = ContractKinds::ofSelectorIndex(m_contractKind->currentIndex());
    // Selector index 0 means no transaction was chosen, so no screen code exists to open.
    if (kind.selectorIndex == 0)
        return; // nothing chosen
    // A null result from createScreen opens nothing, and the selector stays as it is.
    if (Screen *screen = ctx().openers.createScreen(kind.code, ctx(), this))
        openOver(screen);
}

void TFSelect::screenOverClosed()
{
    // Called when the contract screen over the selector closes; the next contract can then be
    // confirmed with the same choices.
    m_confirm->setFocus();
}

void TFSelect::b_CloseClick()
{
    close();
}
