#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <memory>

// One write transaction on the program's own connection, through the Firebird client directly.
// Qt's driver starts its transactions waiting for ever on a lock and forgets the transaction
// when a commit fails, which leaves it open on the server; saves need both under control.
class FbTransaction
{
public:
    enum class Failure {
        None,
        Duplicate,      // a primary or unique key exists already
        LockTimeout,    // another transaction held the row longer than the lock timeout
        UpdateConflict, // the row was changed by a transaction that committed meanwhile
        ConnectionLost, // the server or the network went away; the attachment is dead
        TooLong,        // a text longer than its column; nothing was sent
        Other,
    };

    // Takes the attachment of `db`, which must be an open QIBASE connection.
    explicit FbTransaction(QSqlDatabase db);
    ~FbTransaction(); // rolls back a transaction still open
    FbTransaction(const FbTransaction &) = delete;
    FbTransaction &operator=(const FbTransaction &) = delete;

    // Read committed, waiting at most `lockTimeoutSeconds` for a row another transaction holds.
    bool begin(int lockTimeoutSeconds);
    // Runs a statement with ":name" parameters bound from `params` (names matched without regard
    // to case; a missing one is NULL). A select returns its rows, column names upper-cased.
    bool exec(const QString &statement, const QVariantMap &params, QList<QVariantMap> *rows = nullptr);
    bool commit();
    // Ends the transaction; also after a failed commit, when it is still open on the server.
    void rollback();

    bool isActive() const;
    Failure failure() const { return m_failure; }
    QString errorText() const { return m_error; }

    struct Private; // the client's handles and status

private:
    std::unique_ptr<Private> d;
    Failure m_failure = Failure::None;
    QString m_error;
};

namespace Fb {

// Whether the attachment of `db` still reaches its database: one round trip, no transaction.
// False only when the connection itself is gone (the server restarted, the network dropped).
bool attachmentAnswers(const QSqlDatabase &db);

// A stable digest of a row as this layer reads it, to tell whether a stored row changed.
QByteArray rowVersion(const QVariantMap &row);

} // namespace Fb
