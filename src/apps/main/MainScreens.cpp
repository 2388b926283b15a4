/*
 * Sets up which screens the main window can open and what its start view shows.
 * registerMainScreens gives each menu slot a factory, makes an OfficeMonthView the start view, and
 * fills the context's openers with document openers, keyed by two-letter codes, and with two
 * picker constructors. showBackupsOnStartView then adds a backup status line to that start view.
 * It must therefore run after registerMainScreens; if the start view is not an OfficeMonthView, it
 * does nothing.
 */
#include "MainScreens.h"

#include "screens/backup/TFBackup.h"
#include "screens/browser/TFQuery.h"
#include "screens/contracts/ContractScreens.h"
#include "screens/contracts/TFSelect.h"
#include "screens/explain/TFConfirmEB.h"
#include "screens/explain/TFConfirmEG.h"
#include "screens/dashboard/BackgroundBackup.h"
#include "screens/dashboard/BackupStatusBox.h"
#include "screens/dashboard/OfficeMonthView.h"
#include "screens/explain/TFConfirmEH.h"
#include "screens/explain/TFConfirmET.h"
#include "screens/register/TFDataQuery.h"
#include "screens/register/TFMCust.h"
#include "screens/settings/TFCode.h"
#include "screens/settings/TFSpecQuery.h"
#include "screens/links/TFAbout.h"
#include "screens/links/TFSiteInform.h"
#include "shell/TFMain.h"

namespace {

// T must carry Qt's meta-object (Q_OBJECT) and have a constructor taking (ScreenContext &, QWidget
// *).
template <typename T>
ScreenFactory factoryOf()
{
    // The factory's name is the class name from the meta-object, paired with a lambda that builds
    // a new T for the given context and owner.
    return {QString::fromLatin1(T::staticMetaObject.className()),
            [](ScreenContext &ctx, QWidget *owner) -> Screen * { return new T(ctx, owner); }};
}

} // namespace

void registerMainScreens(TFMain &window)
{
    window.setScreenFactory(TFMain::Settings, factoryOf<TFCode>());
    window.setScreenFactory(TFMain::Register, factoryOf<TFMCust>());
    window.setScreenFactory(TFMain::Contracts, factoryOf<TFSelect>());
    window.setScreenFactory(TFMain::Browser, factoryOf<TFQuery>());
    window.setScreenFactory(TFMain::Links, factoryOf<TFSiteInform>());
    window.setScreenFactory(TFMain::About, factoryOf<TFAbout>());
    window.setStartView(new OfficeMonthView(window.context()));

    // The openers live in the window's context, so every screen built from that context reaches
    // the same table.
    ScreenOpeners &openers = window.context().openers;
    registerContractScreens(openers);
    openers.setDocument(QStringLiteral("EH"), &TFConfirmEH::open);
    openers.setDocument(QStringLiteral("EB"), &TFConfirmEB::open);
    openers.setDocument(QStringLiteral("ET"), &TFConfirmET::open);
    openers.setDocument(QStringLiteral("EG"), &TFConfirmEG::open);
    openers.setDocument(QStringLiteral("BK"), &TFBackup::open);
    openers.setPicker(ScreenOpeners::ListingPicker, [](ScreenContext &ctx, QWidget *owner) -> QWidget * { return new TFDataQuery(ctx, owner); });
    openers.setPicker(ScreenOpeners::ClausePicker, [](ScreenContext &ctx, QWidget *owner) -> QWidget * { return new TFSpecQuery(ctx, owner); });
}

void showBackupsOnStartView(TFMain &window, BackgroundBackup &backup)
{
    // qobject_cast gives null both when no start view is set and when it is some other class.
    auto *month = qobject_cast<OfficeMonthView *>(window.startView());
    if (!month)
        return;
    // The box reads the window's configuration path and then tracks the given backup through
    // follow().
    auto *box = new BackupStatusBox(window.context(), window.configPath());
    box->follow(&backup);
    month->addLine(box);
}
