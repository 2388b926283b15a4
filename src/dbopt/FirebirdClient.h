#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <ibase.h>

#include <array>

// Small pieces over the Firebird client library shared by the services and the database looks.

using FbStatus = std::array<ISC_STATUS, 20>;

// The status vector as the client library words it, one line per message.
QString statusText(const FbStatus &status);
// Whether the status vector holds the error code anywhere in its chain.
bool statusHas(const FbStatus &status, ISC_STATUS code);

// Parameter block builder: one tag byte, then a length and the bytes.
class ParameterBlock
{
public:
    void tag(char t) { m_bytes.append(t); }
    void text1(char t, const QByteArray &value); // one-byte length (attach blocks)
    void text2(char t, const QByteArray &value); // two-byte length (service requests)
    void int4(char t, quint32 value);
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// One attachment with one read-only transaction; runs statements of one column.
class Attachment
{
public:
    Attachment() = default;
    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    bool attach(const QByteArray &name, const QByteArray &user, const QByteArray &password);
    qint64 info(char item);
    bool begin();
    // Values of the first column, as text (CHAR/VARCHAR) or numbers (integers).
    bool column(const QByteArray &sql, QStringList *texts, QList<qint64> *numbers);
    QString error() const { return statusText(m_status); }

    FbStatus m_status{};

private:
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
};

// The server's words as detail lines: trimmed, blank and repeated lines left out.
QStringList distinctLines(const QString &text);

// "NAME" with inner quotes doubled, for a statement.
QByteArray quotedName(const QString &name);
