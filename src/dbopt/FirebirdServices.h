#pragma once

#include "DatabaseServices.h"

// Where the services manager is and who we are to it. An empty host is the local engine
// (the file is opened by this process), which is how the tool runs on the server's machine.
struct ServiceLogin
{
    QString host;
    int port = 0; // 0: the default port
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

// The Firebird services manager and plain attachments through the client library.
class FirebirdServices final : public IDatabaseServices
{
public:
    explicit FirebirdServices(ServiceLogin login);

    ServiceResult backup(const QString &database, const QString &backupFile, const ServiceOutput &output) override;
    ServiceResult restore(const QString &backupFile, const QString &database, int pageSize,
                          const ServiceOutput &output) override;
    DatabaseFacts inspect(const QString &database, bool readContents) override;

private:
    QByteArray serviceName() const;
    QByteArray databaseName(const QString &path) const;
    // Runs one request to its end. `lastWords` is what the utility's last lines say when it
    // finished its work; output that ends without them is a failure.
    ServiceResult run(const QByteArray &request, const ServiceOutput &output, const QString &lastWords);

    ServiceLogin m_login;
};
