#pragma once

#include "RegisterForm.h"

#include "shell/Screen.h"

#include <QHash>
#include <QVariantMap>

#include <optional>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TopBar;

// The listing/customer register: one row of T_CUSTOMER, either a listing (매도 (임대): an owner
// who offers a property) or a customer (매수 (임차): someone looking for one). It opens empty
// from the menu, or with a stored row handed over by the data browser.
class TFMCust : public Screen
{
    Q_OBJECT
public:
    enum class Mode { Listing, Customer };

    explicit TFMCust(ScreenContext &ctx, QWidget *owner = nullptr);
    ~TFMCust() override;

    Mode mode() const;

    void b_SaveClick();
    void b_ClearClick();
    void sBitBtn4Click();
    void b_JMClick();
    void b_DMClick();
    void stampDate(Mode mode);

    // Screen to row (the columns the mode writes) and row to screen.
    QVariantMap DataMove_Routine(Mode mode) const;
    void QueryData_Display_Routine(Mode mode, const QVariantMap &row);

protected:
    // Opened from the menu, it gives the menu bar back; over the browser, the browser does.
    bool reenablesMenuOnClose() const override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TopBar *buildTopBar();
    QFrame *buildPanel(Mode mode);
    QWidget *buildField(const RegisterForm::Field &field);
    QPushButton *unitButton(const QString &name);
    static const RegisterForm::Mode &form(Mode mode);

    void formShow();
    void selectMode(Mode mode);          // by code: the radio's handler runs, the key stays
    void modeChosen(Mode mode, bool byUser);
    void loadCodeLists(Mode mode);
    // False when no row was shown; *readOk then tells a failed read from a missing row.
    bool OldData_Select_Routine(Mode mode, bool *readOk = nullptr);
    void Process_Routine(Mode mode);
    void Data_Clear_Routine(Mode mode);
    void toggleUnit(QPushButton *button, QLineEdit *area);

    template <typename T = QWidget>
    T *field(const QString &name) const { return static_cast<T *>(m_fields.value(name)); }

    QHash<QString, QWidget *> m_fields;
    QRadioButton *m_listing = nullptr;  // rb_Chk1
    QRadioButton *m_customer = nullptr; // rb_Chk2
    QFrame *m_listingPanel = nullptr;   // sp_Maemul
    QFrame *m_customerPanel = nullptr;  // sp_Gogak
    QLineEdit *m_seq = nullptr;
    QByteArray m_version; // the stored row as this screen last read or wrote it
    QLineEdit *m_dat = nullptr;
    QPushButton *m_unitJM = nullptr;
    QPushButton *m_unitDM = nullptr;
    QWidget *m_firstFocus = nullptr;
    bool m_shownOnce = false;
    std::optional<Mode> m_shownMode; // the mode whose panel is shown
};
