/*
 * Turns a page model into one text line per item and checks it against a file under tests/golden
 * in the source tree. dump() builds the text. compare() reads the file and lists the lines that
 * differ, or writes the file instead when BROKER_UPDATE_GOLDEN is 1, so that a changed printout
 * can be accepted.
 */
#include "GoldenPage.h"

#include "TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace GoldenPage {

namespace {

// An item kind outside the listed values prints as "?" rather than failing.
QString kindName(Report::ItemKind kind)
{
    switch (kind) {
    case Report::ItemKind::Frame:
        return QStringLiteral("frame");
    case Report::ItemKind::Line:
        return QStringLiteral("line");
    case Report::ItemKind::Text:
        return QStringLiteral("text");
    case Report::ItemKind::Label:
        return QStringLiteral("label");
    case Report::ItemKind::Mark:
        return QStringLiteral("mark");
    }
    return QStringLiteral("?");
}

// Rounds to one decimal before formatting: 12.34 gives qRound(123.4) = 123, which prints as
// "12.3".
QString mm(double v)
{
    return QString::number(qRound(v * 10) / 10.0, 'f', 1);
}

} // namespace

QString dump(const Report::Document &doc, const QString &maskPattern)
{
    const QRegularExpression mask(maskPattern);
    QStringList lines;
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        for (const Report::Item &i : doc.pages.at(p).items) {
            QString text = i.text;
            // Masking runs before line breaks are escaped, so the pattern sees the text as stored.
            // With an empty pattern nothing is replaced.
            if (!maskPattern.isEmpty())
                text.replace(mask, QStringLiteral("<masked>"));
            // Carriage returns are dropped and newlines are written as a backslash and n, so each
            // item stays on one line of the dump.
            text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            // Frames and lines have no font, so their pen width and fill take its place.
            const QString font = i.kind == Report::ItemKind::Frame || i.kind == Report::ItemKind::Line
                                     ? QStringLiteral("pen %1").arg(i.penMm) + (i.fill ? QStringLiteral(" fill") : QString())
                                     : QStringLiteral("%1 %2%3%4").arg(i.font.family).arg(i.font.pointSize)
                                           .arg(i.font.bold ? QStringLiteral(" bold") : QString())
                                           .arg(i.font.underline ? QStringLiteral(" underline") : QString());
            // Pages are numbered from 1 here, while the loop index starts at 0.
            lines.append(QStringLiteral("%1 %2 [%3 %4 %5 %6] %7 align=%8%9 %10 \"%11\"")
                             .arg(p + 1)
                             .arg(kindName(i.kind), mm(i.mm.x()), mm(i.mm.y()), mm(i.mm.width()), mm(i.mm.height()), font)
                             .arg(i.align)
                             .arg(i.wrap ? QStringLiteral(" wrap") : QString())
                             .arg(i.name.isEmpty() ? QStringLiteral("-") : i.name, text));
        }
    }
    // The trailing newline makes the file end with a line break. split() then yields a final empty
    // entry on both sides, and these compare equal.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString compare(const Report::Document &doc, const QString &name, const QString &maskPattern)
{
    const QString path = TestDatabase::sourceDir() + QStringLiteral("/tests/golden/") + name + QStringLiteral(".txt");
    const QString actual = dump(doc, maskPattern);
    // In update mode no comparison is made; once the file is written, success is returned.
    if (qEnvironmentVariableIntValue("BROKER_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + path;
        out.write(actual.toUtf8());
        return QString();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("golden file %1 is missing (BROKER_UPDATE_GOLDEN=1 writes it)").arg(path);
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    QStringList diff;
    // Stops after 20 differing lines. value() returns an empty string past the end, so extra lines
    // on either side show against an empty one.
    for (qsizetype n = 0; n < std::max(expected.size(), got.size()) && diff.size() < 20; ++n) {
        const QString e = expected.value(n);
        const QString g = got.value(n);
        if (e != g)
            diff.append(QStringLiteral("line %1:\n  expected: %2\n  actual:   %3").arg(n + 1).arg(e, g));
    }
    if (diff.isEmpty())
        return QString();
    return QStringLiteral("%1 differs from the page model (BROKER_UPDATE_GOLDEN=1 rewrites it):\n").arg(path)
           + diff.join(QLatin1Char('\n'));
}

} // namespace GoldenPage
