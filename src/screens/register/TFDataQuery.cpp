#include "TFDataQuery.h"

#include "core/Global.h"
#include "core/Hangul.h"
#include "data/CustomerTable.h"
#include "data/Sql.h"
#include "screens/browser/BrowserGrids.h"
#include "screens/browser/DataGrid.h"
#include "screens/browser/LazyQueryModel.h"
#include "screens/contracts/ContractScreen.h"
#include "shell/Platform.h"
#include "shell/TopBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using Slot = ContractForm::Slot;

namespace {

const QString kNothingChosen = QStringLiteral("  자료선택 안되었음...   ");
const QString kLoanLine = QStringLiteral("1. 융자금액(채권액) : ");
const QString kSale = QStringLiteral("MM");
const QString kJeonse = QStringLiteral("JJ");
const QString kMonthly = QStringLiteral("WW");

void setText(ContractScreen *caller, Slot slot, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(caller->control(slot)))
        e->setText(text);
}

// The fields confirming writes for a caller kind (and so empties when nothing was chosen).
QList<Slot> writtenSlots(const QString &kind)
{
    QList<Slot> written{Slot::Location,     Slot::Price,       Slot::Balance,      Slot::Receiver,
                      Slot::SellerAddress, Slot::SellerName,  Slot::SellerPhone,  Slot::BuyerAddress,
                      Slot::BuyerName,    Slot::BuyerPhone,  Slot::LandArea,     Slot::BuildingArea};
    if (kind == kSale)
        return written << Slot::Loan;
    written << Slot::Terms << Slot::LeasedArea;
    if (kind == kMonthly)
        written << Slot::Rent;
    return written;
}

} // namespace

TFDataQuery::TFDataQuery(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner)
{
    setObjectName(QStringLiteral("FDataQuery"));
    setAutoFillBackground(true);
    m_caller = qobject_cast<ContractScreen *>(owner);
    if (!m_caller) {
        const QString &kind = ctx.global.gSpecKind;
        QWidget *instance = kind == kSale ? ctx.global.FMaemae
                            : kind == kJeonse ? ctx.global.FJSImdae
                            : kind == kMonthly ? ctx.global.FWSImdae
                                               : nullptr;
        m_caller = qobject_cast<ContractScreen *>(instance);
    }

    auto *top = new TopBar(this, QStringLiteral("sp_Top"), 56, QMargins(10, 4, 10, 4));
    QVBoxLayout *outer = top->column();
    QHBoxLayout *bar = top->row();
    auto *picture = new QLabel(top);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    bar->addWidget(picture);
    auto *heading = new QLabel(QStringLiteral("작성하고자 하는 매물을 선택하시오."), top);
    heading->setObjectName(QStringLiteral("sLabel1"));
    QFont font = heading->font();
    font.setPixelSize(20);
    font.setBold(true);
    heading->setFont(font);
    bar->addSpacing(8);
    bar->addWidget(heading);
    bar->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral(" 확인"), top);
    ok->setObjectName(QStringLiteral("b_OK"));
    ok->setAccessibleName(QStringLiteral("확인"));
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setMinimumSize(90, 34);
    connect(ok, &QPushButton::clicked, this, &TFDataQuery::b_OKClick);
    bar->addWidget(ok);

    m_model = new LazyQueryModel(BrowserGrids::listingPicker(), this);
    m_model->setCheckable(true);
    m_grid = new DataGrid(m_model, DataGrid::Selection::Rows, this);
    m_grid->setObjectName(QStringLiteral("SMDBGrid1"));
    m_grid->setAccessibleName(QStringLiteral("매물/고객 목록"));
    connect(m_grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { SMDBGrid1CellClick(i.row()); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { SMDBGrid1DblClick(i.row()); });
    outer->addWidget(m_grid, 1);

    // FormCreate: the list.
    if (!m_model->open(QSqlDatabase::database(ctx.connectionName, false), Sql::lines(CustomerTable::pickLines())))
        ctx.messages.error(m_model->error(), this);
}

void TFDataQuery::SMDBGrid1CellClick(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (m_model->checkedRow() == row) {
        m_model->setCheckedRow(-1);
        m_grid->clearSelection();
    } else {
        m_model->setCheckedRow(row);
        m_grid->selectRow(row);
    }
}

void TFDataQuery::SMDBGrid1DblClick(int row)
{
    // The click before a double click already toggled the row; a double click always means
    // "this one", so it never cancels itself out.
    if (row >= 0 && row < m_model->rowCount() && m_model->checkedRow() != row) {
        m_model->setCheckedRow(row);
        m_grid->selectRow(row);
    }
    b_OKClick();
}

QVariantMap TFDataQuery::rowAt(int row) const
{
    QVariantMap values;
    for (const GridColumn &c : m_model->columns())
        values.insert(c.field, m_model->value(row, c.field));
    return values;
}

void TFDataQuery::b_OKClick()
{
    const QString kind = ctx().global.gSpecKind;
    const int row = m_model->checkedRow();
    if (row < 0) {
        ctx().messages.information(kNothingChosen, this);
        if (m_caller)
            emptyCaller(m_caller, kind);
    } else if (m_caller) {
        writeListing(m_caller, kind, rowAt(row));
    }
    close();
}

void TFDataQuery::writeListing(ContractScreen *caller, const QString &kind, const QVariantMap &row)
{
    if (kind != kSale && kind != kJeonse && kind != kMonthly)
        return;
    auto text = [&](const char *column) { return row.value(QString::fromLatin1(column)).toString(); };
    auto amount = [&](const char *column) { return row.value(QString::fromLatin1(column)).toDouble(); };

    caller->setListingKey(text("C_WKNO"), text("C_WKDT"));
    // The address parts that are there, one blank apart: a row without them gives no address,
    // not the blanks between them.
    QStringList parts;
    for (const char *column : {"C_C1", "C_C2", "C_C3", "C_C4"})
        if (!text(column).trimmed().isEmpty())
            parts << text(column);
    const QString location = parts.join(QLatin1Char(' '));
    setText(caller, Slot::Location, location);

    // A sale takes the price; a lease the deposit. Either is also the first balance.
    const double main = kind == kSale ? amount("C_C21") : amount("C_C23");
    caller->setAmount(Slot::Price, main);
    caller->setAmount(Slot::Balance, main);

    const double loan = amount("C_C22");
    if (kind == kSale) {
        caller->setAmount(Slot::Loan, loan);
    } else if (loan > 0) {
        // A lease has no loan field: the loan goes into the special terms.
        if (auto *terms = qobject_cast<QPlainTextEdit *>(caller->control(Slot::Terms)))
            terms->appendPlainText(kLoanLine + AmountToHangul(1, loan));
    }
    if (kind == kMonthly)
        caller->setAmount(Slot::Rent, amount("C_C24"));
    // The balance follows the amounts now on the screen, as when they are typed: the price less
    // what is paid before and a loan the buyer takes over.
    caller->recomputeBalance();

    // A listing's owner is the seller or lessor; a customer (who has no owner columns) is the
    // buyer or lessee with the customer's own name and telephone.
    if (text("C_CSGB") == CustomerTable::kListing) {
        setText(caller, Slot::SellerAddress, location);
        setText(caller, Slot::SellerName, text("C_C6"));
        setText(caller, Slot::SellerPhone, text("C_C7"));
        setText(caller, Slot::Receiver, text("C_C6"));
    } else {
        setText(caller, Slot::BuyerAddress, location);
        setText(caller, Slot::BuyerName, text("C_C11"));
        setText(caller, Slot::BuyerPhone, text("C_C12"));
    }

    setText(caller, Slot::LandArea, text("C_C31"));
    setText(caller, Slot::BuildingArea, text("C_C33"));
    if (kind != kSale)
        setText(caller, Slot::LeasedArea, text("C_C33"));
}

void TFDataQuery::emptyCaller(ContractScreen *caller, const QString &kind)
{
    if (kind != kSale && kind != kJeonse && kind != kMonthly)
        return;
    caller->setListingKey(QString(), QString());
    // Amount fields lose their words only; the amounts themselves stay.
    for (Slot slot : writtenSlots(kind)) {
        QWidget *w = caller->control(slot);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->clear();
    }
}
