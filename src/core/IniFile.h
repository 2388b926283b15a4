#pragma once

#include <QList>
#include <QString>

// ZE_Voza.ini: a Windows-style initialisation file in code page 949. Sections and keys match
// without regard to letter case; a missing file or key reads as empty text. Writes replace a
// value in place or add the key (and section), leave every other line as it was, and replace
// the file atomically with owner-only permissions because it holds the database password.
class IniFile
{
public:
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };

    explicit IniFile(QString path);

    QString path() const { return m_path; }

    // Value of the key, trimmed; empty when the file or key is missing.
    QString readString(const QString &section, const QString &key) const;

    // Writes one value (trimmed). On failure returns false and sets *error; nothing is written.
    bool writeString(const QString &section, const QString &key, const QString &value,
                     QString *error = nullptr);

    // Writes several values in one replacement of the file; refused whole (nothing written) when
    // any value cannot be held in code page 949 or the file cannot be written.
    bool writeEntries(const QList<Entry> &entries, QString *error = nullptr);

private:
    QString m_path;
};
