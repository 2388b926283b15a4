/*
 * Tests text by a round trip through code page 949 and strips what fails it; keepHeld checks the
 * whole text first and, only when that fails, each code point alone.
 */
#include "Cp949.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp949 {

const char *codecName()
{
    static const char *const name = QStringEncoder("windows-949").isValid() ? "windows-949" : "CP949";
    return name;
}

bool holds(const QString &text)
{
    if (text.isEmpty())
        return true;
    QStringEncoder encoder(codecName());
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    QStringDecoder decoder(codecName());
    // Comparing the decoded bytes also rejects characters the encoder maps to others without
    // reporting an error.
    return QString(decoder.decode(bytes)) == text;
}

QString keepHeld(const QString &text)
{
    if (holds(text))
        return text;
    QString kept;
    const QList<uint> points = text.toUcs4();
    for (uint cp : points) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t *>(&cp), 1);
        if (holds(ch))
            kept += ch;
    }
    return kept;
}

} // namespace Cp949
