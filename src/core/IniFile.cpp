#include "IniFile.h"

#include "Cp949.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Rewrites a file over its own bytes, so that its owner, group and mode stay whoever saves it.
// The space is reserved first, so a full disk refuses before a byte changes; a write that still
// fails puts the old bytes back.
bool rewriteInPlace(const QString &path, const QByteArray &bytes, const QByteArray &original, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        *why = file.errorString();
        return false;
    }
    if (const int rc = ::posix_fallocate(file.handle(), 0, qMax<off_t>(1, off_t(bytes.size()))); rc != 0) {
        *why = QString::fromLocal8Bit(::strerror(rc));
        return false;
    }
    if (file.write(bytes) == bytes.size() && file.flush() && file.resize(bytes.size()))
        return true;
    *why = file.errorString();
    file.seek(0);
    file.write(original);
    file.flush();
    file.resize(original.size());
    return false;
}

// Windows programs sharing the file read it in Microsoft's code page 949.
using Cp949::codecName;

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(codecName());
    return decoder.decode(bytes);
}

// Encodes text that must come back unchanged; nullopt when the code page cannot hold it
// (an encoder error, or a best-fit mapping that decodes to something else).
std::optional<QByteArray> encodeExactly(const QString &text)
{
    QStringEncoder encoder(codecName());
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || decode(bytes) != text)
        return std::nullopt;
    return bytes;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// One line of the file as raw bytes, so lines we do not touch are written back unchanged even
// when they hold bytes that do not decode.
struct Line
{
    QByteArray text; // without the line ending
    QByteArray eol;  // "\r\n", "\n" or "" (last line without ending)
};

struct Document
{
    QByteArray bom; // a UTF-8 byte-order mark some editors put first; kept, but not part of a line
    QList<Line> lines;
    QByteArray eol = QByteArrayLiteral("\r\n"); // ending used for added lines
};

// Name of a "[section]" line, or nullopt for any other line.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// Key and value of a "key=value" line; nullopt for comments and lines without "=".
std::optional<std::pair<QString, QString>> entryOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return std::pair{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
}

bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

Document parse(const QByteArray &bytes)
{
    Document doc;
    qsizetype start = 0;
    // A mark before the first section header would otherwise hide that section.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.bom = bytes.left(3);
        start = 3;
    }
    bool eolChosen = false;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        Line line;
        if (nl < 0) {
            line.text = bytes.mid(start);
            start = bytes.size();
        } else {
            const bool crlf = nl > start && bytes.at(nl - 1) == '\r';
            line.text = bytes.mid(start, nl - start - (crlf ? 1 : 0));
            line.eol = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
            if (!eolChosen) {
                doc.eol = line.eol;
                eolChosen = true;
            }
            start = nl + 1;
        }
        doc.lines.append(line);
    }
    return doc;
}

// Where a key lives in the document: its line, or where to add it.
struct Location
{
    qsizetype keyLine = -1;     // line holding the key, -1 when absent
    qsizetype sectionLine = -1; // header of the (first) matching section, -1 when absent
    qsizetype insertAfter = -1; // last entry line of that section (its header when it has none)
};

Location locate(const Document &doc, const QString &section, const QString &key)
{
    Location loc;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const QString text = decode(doc.lines.at(i).text);
        if (const auto name = sectionOf(text)) {
            inSection = sameName(*name, section);
            inFirstSection = inSection && loc.sectionLine < 0;
            if (inFirstSection) {
                loc.sectionLine = i;
                loc.insertAfter = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = entryOf(text);
        if (!entry)
            continue;
        if (inFirstSection)
            loc.insertAfter = i;
        if (sameName(entry->first, key)) {
            loc.keyLine = i;
            return loc;
        }
    }
    return loc;
}

QString fileError(const QString &path, const QString &reason)
{
    return QStringLiteral("설정 파일을 저장할 수 없습니다: %1 (%2)").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::readString(const QString &section, const QString &key) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const Document doc = parse(file.readAll());
    const Location loc = locate(doc, section, key);
    if (loc.keyLine < 0)
        return QString();
    return entryOf(decode(doc.lines.at(loc.keyLine).text))->second;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value,
                          QString *error)
{
    return writeEntries({Entry{section, key, value}}, error);
}

bool IniFile::writeEntries(const QList<Entry> &entries, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };

    // Check every entry before touching the file, so a refusal writes nothing.
    struct Encoded
    {
        QString section;
        QString key;
        QByteArray keyLine;     // "key=value" for a key that is added
        QByteArray valueBytes;  // the value alone, for a key that is replaced
        QByteArray sectionLine; // "[section]" for a section that is added
    };
    QList<Encoded> encoded;
    encoded.reserve(entries.size());
    for (const Entry &e : entries) {
        const QString section = e.section.trimmed();
        const QString key = e.key.trimmed();
        const QString value = e.value.trimmed();
        if (section.isEmpty() || key.isEmpty() || hasLineBreak(section) || hasLineBreak(key)
            || section.contains(u']') || key.contains(u'=') || key.startsWith(u';')
            || key.startsWith(u'[')) {
            return fail(QStringLiteral("값을 저장할 수 없습니다: 항목 이름 \"[%1] %2\"이(가) 올바르지 않습니다.")
                            .arg(section, key));
        }
        if (hasLineBreak(value)) {
            return fail(QStringLiteral("값을 저장할 수 없습니다: \"%1\" 항목의 값은 한 줄이어야 합니다.").arg(key));
        }
        const auto bytes = encodeExactly(key + u'=' + value);
        const auto valueBytes = encodeExactly(value);
        if (!bytes || !valueBytes) {
            return fail(QStringLiteral("값을 저장할 수 없습니다: \"%1\" 항목에 코드페이지 949로 표현할 수 없는 문자가 있습니다.")
                            .arg(key));
        }
        const auto header = encodeExactly(u'[' + section + u']');
        if (!header) {
            return fail(QStringLiteral("값을 저장할 수 없습니다: \"%1\" 구역 이름에 코드페이지 949로 표현할 수 없는 문자가 있습니다.")
                            .arg(section));
        }
        encoded.append({section, key, *bytes, *valueBytes, *header});
    }

    QByteArray original;
    {
        QFile file(m_path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return fail(fileError(m_path, file.errorString()));
            original = file.readAll();
        }
    }

    Document doc = parse(original);
    for (const Encoded &e : encoded) {
        const Location loc = locate(doc, e.section, e.key);
        if (loc.keyLine >= 0) {
            // Keep the key as the file spells it; only the value changes. Byte 0x3D is never
            // part of a double-byte character in code page 949, so the first one is the "=".
            QByteArray &text = doc.lines[loc.keyLine].text;
            text = text.left(text.indexOf('=') + 1) + e.valueBytes;
            continue;
        }
        // A last line without ending gets one before anything is added after it.
        const bool appending = loc.sectionLine < 0 || loc.insertAfter + 1 == doc.lines.size();
        if (appending && !doc.lines.isEmpty() && doc.lines.last().eol.isEmpty())
            doc.lines.last().eol = doc.eol;
        if (loc.sectionLine >= 0) {
            doc.lines.insert(loc.insertAfter + 1, Line{e.keyLine, doc.eol});
        } else {
            if (!doc.lines.isEmpty() && !decode(doc.lines.last().text).trimmed().isEmpty())
                doc.lines.append(Line{QByteArray(), doc.eol});
            doc.lines.append(Line{e.sectionLine, doc.eol});
            doc.lines.append(Line{e.keyLine, doc.eol});
        }
    }

    QByteArray bytes = doc.bom;
    bytes.reserve(original.size() + 256);
    for (const Line &line : std::as_const(doc.lines))
        bytes += line.text + line.eol;

    // An existing file keeps its mode and owner (a shared program folder's file stays readable by
    // the other users of the machine); a new one holds the database password: owner-only.
    struct stat existing = {};
    const bool exists = ::stat(QFile::encodeName(m_path).constData(), &existing) == 0;
    const auto mode = exists ? QFileDevice::Permissions(QFileInfo(m_path).permissions())
                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(fileError(m_path, file.errorString()));
    // Restricted before it takes the final name.
    file.setPermissions(mode);
    if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
        && ::fchown(file.handle(), existing.st_uid, existing.st_gid) != 0) {
        // Another user's file that a new copy could not be given back: rewrite it in place.
        file.cancelWriting();
        QString why;
        return rewriteInPlace(m_path, bytes, original, &why) ? true : fail(fileError(m_path, why));
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(fileError(m_path, reason));
    }
    // A small file sits in QSaveFile's buffer until commit(), whose own flush does not report a
    // failure (a full disk) before renaming: flush here so the old file stays when it fails.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(fileError(m_path, reason));
    }
    if (!file.commit())
        return fail(fileError(m_path, file.errorString()));
    if (!QFile::setPermissions(m_path, mode))
        return fail(fileError(m_path, QStringLiteral("권한을 바꿀 수 없습니다")));
    return true;
}
