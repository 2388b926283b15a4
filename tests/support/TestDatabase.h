#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A fresh embedded database made from db/schema.sql and db/seed.sql in a temporary folder.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();

    bool isValid() const { return m_ok; }
    QString path() const { return m_path; }
    QString error() const { return m_error; }

    // Opens (or reuses) a named connection to it through the program's own connection code.
    QSqlDatabase connect(const QString &connectionName);

    static QString sourceDir();

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    bool m_ok = false;
    QStringList m_connections;
};
