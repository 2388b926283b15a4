/*
 * Start-up steps that run before the Firebird client is touched, plus installing Qt's Korean
 * texts. useOwnEngineLockFolder checks the existing FIREBIRD_LOCK first and then reads
 * firebird.conf at engineConfigPath through engineSharesDatabaseFiles. Only after both checks does
 * it create ownEngineLockFolder and export it. loadQtKoreanTexts is independent of the rest.
 */
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

#include <unistd.h>

namespace ProgramStart {

namespace {

constexpr char kLockVariable[] = "FIREBIRD_LOCK";

} // namespace

QString engineConfigPath()
{
    // FIREBIRD moves the engine's whole root; Debian keeps the file under /etc otherwise.
    const QString root = qEnvironmentVariable("FIREBIRD");
    // With FIREBIRD set, the file is read from that root and the /etc path is never tried.
    if (!root.isEmpty())
        return QDir(root).filePath(QStringLiteral("firebird.conf"));
    return QStringLiteral("/etc/firebird/3.0/firebird.conf");
}

bool engineSharesDatabaseFiles(const QString &firebirdConf)
{
    static const QRegularExpression setting(QStringLiteral("^\\s*ServerMode\\s*=\\s*(\\S*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString mode;
    for (const QString &line : firebirdConf.split(u'\n')) {
        // Only the text before the first '#' is matched, so a commented-out setting counts for
        // nothing.
        const QRegularExpressionMatch m = setting.match(line.section(u'#', 0, 0));
        if (m.hasMatch())
            mode = m.captured(1); // the last setting counts
    }
    // With no ServerMode line, mode stays empty and the answer is false. For "ServerMode = Super"
    // then "ServerMode=Classic", the last line wins, so the answer is true.
    static const QStringList shared = {QStringLiteral("Classic"), QStringLiteral("MultiProcess"),
                                       QStringLiteral("SuperClassic"), QStringLiteral("ThreadedShared")};
    return shared.contains(mode, Qt::CaseInsensitive);
}

QString ownEngineLockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo runtimeInfo(runtime);
    // The runtime folder is used only when it exists as a directory owned by the real user ID.
    if (!runtime.isEmpty() && runtimeInfo.isDir() && runtimeInfo.ownerId() == ::getuid())
        return runtime + QStringLiteral("/broker-office/firebird");
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/broker-office/firebird");
}

QString useOwnEngineLockFolder()
{
    if (qEnvironmentVariableIsSet(kLockVariable))
        return QString();
    QFile config(engineConfigPath());
    // A configuration file that cannot be opened counts as not shared, so the user's own folder is
    // set up.
    if (config.open(QIODevice::ReadOnly) && engineSharesDatabaseFiles(QString::fromUtf8(config.readAll())))
        return QString();
    const QString folder = ownEngineLockFolder();
    if (!QDir().mkpath(folder))
        return QString(); // the engine's own folder, and its own message if that fails too
    // The lock tables tell which process holds which database: the user's alone.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(kLockVariable, QFile::encodeName(folder));
    return folder;
}

bool loadQtKoreanTexts(QCoreApplication &app)
{
    // Parented to the application so it outlives this call; deleted by hand only when loading
    // fails.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace ProgramStart
