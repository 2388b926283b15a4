/*
 * Tests the core helpers: amounts in Korean numerals, digit extraction, won formatting and
 * parsing, the INI file reader and writer, and loading settings into C_Global. The INI fixtures
 * are encoded in code page 949 and written as raw bytes into temporary folders, so each check
 * compares the exact bytes on disk. Most writing tests start from kInstalled and expect only the
 * targeted line to change. They also check that file modes, line endings and a leading byte order
 * mark are kept, and that refused or failed writes leave the old file untouched. Some tests use
 * POSIX calls such as fork, setrlimit, chown and stat.
 */
#include "core/Config.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/Hangul.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture bytes in Windows code page 949 (the table the Windows programs sharing the file use).
QByteArray cp949(const QString &text)
{
    // The encoder is chosen by name. The assertion expects every fixture string to fit the code
    // page, but it is only checked in builds with Q_ASSERT enabled.
    QStringEncoder encoder("windows-949");
    QByteArray bytes = encoder.encode(text);
    Q_ASSERT(!encoder.hasError());
    return bytes;
}

// An unreadable or missing file yields empty bytes, so the caller's comparison fails instead of
// this helper.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate makes the file hold exactly these bytes, even when the path already held something
    // longer.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QFileDevice::Permissions modeOf(const QString &path)
{
    // Only the nine owner, group and other bits are kept. QFile::permissions also sets the
    // current-user flags, which would change with whoever runs the tests.
    constexpr auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::permissions(path) & all;
}

// Owner read and write only; a newly created settings file is expected to get this mode.
const auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An installed file as an office has it: a comment, blank lines, a key the programs do not know,
// a key with blanks around "=", and no skin section.
const QString kInstalled = u"; written by hand at the office\r\n"
                           u"[DataBase Configuration]\r\n"
                           u"DATABASE=D:\\RU_Zerid\\Database\\ZAVA.FDB\r\n"
                           u"HOSTNAME=localhost\r\n"
                           u"PORTSPEC=3050\r\n"
                           u"USERNAMR=SYSDBA\r\n"
                           u"\r\n"
                           u"[Office Configuration]\r\n"
                           u"사무실 명칭=한빛공인중개사\r\n"
                           u"대 표 자 명 = 김 한 빛 \r\n"
                           u"LEGACY KEY=kept\r\n"
                           u"\r\n"
                           u"[Progam Configuration]\r\n"
                           u"프로그램 DIR=C:\\RU_Zerid\r\n"_s;

} // namespace

class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void amountToHangul_data();
    void amountToHangul();
    void extractDigits_data();
    void extractDigits();
    void wonFormats_data();
    void wonFormats();
    void wonParse_data();
    void wonParse();

    void iniRead_data();
    void iniRead();
    void iniMissingFileReadsEmpty();
    void iniWrite_data();
    void iniWrite();
    void iniKeepsOwnerAndMode();
    void iniKeepsLineFeedEndings();
    void iniNewFileInWindowsCodePage();
    void iniSavingTwiceKeepsOneValue();
    void iniRefusesValuesCodePageCannotHold_data();
    void iniRefusesValuesCodePageCannotHold();
    void iniUnwritableFolder();
    void iniFullDiskKeepsOldFile_data();
    void iniFullDiskKeepsOldFile();
    void iniByteOrderMark();

    void configLoadsEveryKey();
    void configWithDatabaseSectionOnly();
};

void TestCore::amountToHangul_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");

    // The infinity rows check that non-finite amounts produce an empty string.
    const double inf = std::numeric_limits<double>::infinity();

    // Style 1 writes hanja numerals and style 2 hangul, in groups of four digits. For example,
    // 123456789 splits into 1, 2345 and 6789 under the 億 and 萬 group names. An all-zero group gets
    // no name, so 100010000 gives 壹億壹萬.
    QTest::newRow("123456789 hanja") << 1 << 123456789.0 << u"壹億貳阡參百四拾五萬六阡七百八拾九"_s;
    QTest::newRow("123456789 hangul") << 2 << 123456789.0 << u"일억이천삼백사십오만육천칠백팔십구"_s;
    QTest::newRow("350000000 hanja") << 1 << 350000000.0 << u"參億五阡萬"_s;
    QTest::newRow("350000000 hangul") << 2 << 350000000.0 << u"삼억오천만"_s;
    QTest::newRow("100010000 hanja") << 1 << 100010000.0 << u"壹億壹萬"_s;
    QTest::newRow("100010000 hangul") << 2 << 100010000.0 << u"일억일만"_s;
    QTest::newRow("empty lower groups have no names") << 1 << 100000000.0 << u"壹億"_s;
    QTest::newRow("zero group between") << 2 << 10001.0 << u"일만일"_s;
    QTest::newRow("digit one written: ten") << 1 << 10.0 << u"壹拾"_s;
    QTest::newRow("digit one written: thousand") << 1 << 1000.0 << u"壹阡"_s;
    QTest::newRow("digit one written: ten thousand") << 1 << 10000.0 << u"壹萬"_s;
    QTest::newRow("sign dropped") << 1 << -5000.0 << u"五阡"_s;
    QTest::newRow("fraction dropped, not rounded up") << 1 << 1999.99 << u"壹阡九百九拾九"_s;
    // 1234000056789 has the groups 1, 2340, 0005 and 6789. The 萬 group holds only a 5, so it is
    // written as 五萬 with no zeros.
    QTest::newRow("trillions") << 1 << 1234000056789.0 << u"壹兆貳阡參百四拾億五萬六阡七百八拾九"_s;
    QTest::newRow("10^15 is a thousand trillion") << 1 << 1e15 << u"壹阡兆"_s;
    QTest::newRow("zero") << 1 << 0.0 << QString();
    QTest::newRow("below one") << 1 << 0.99 << QString();
    // Above the 兆 group no name exists, so 10^16 and larger give an empty string rather than
    // partial text.
    QTest::newRow("10^16 has no group name") << 1 << 1e16 << QString();
    QTest::newRow("10^20") << 1 << 1e20 << QString();
    QTest::newRow("infinity") << 1 << inf << QString();
    QTest::newRow("minus infinity") << 2 << -inf << QString();
    QTest::newRow("NaN") << 1 << std::numeric_limits<double>::quiet_NaN() << QString();
    // Only styles 1 and 2 are known; any other style gives an empty string.
    QTest::newRow("unknown style") << 3 << 1000.0 << QString();
}

void TestCore::amountToHangul()
{
    QFETCH(int, style);
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(AmountToHangul(style, amount), expected);
}

void TestCore::extractDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Only ASCII 0 to 9 are kept. Signs, separators, blanks, units and full-width digits are all
    // dropped.
    QTest::newRow("blanks, separator and unit") << u"  1,2 3 4 5 ㎡ "_s << u"12345"_s;
    QTest::newRow("digits inside Korean text") << u"제12-3호"_s << u"123"_s;
    QTest::newRow("no digits") << u" ㎡ 평 "_s << QString();
    QTest::newRow("full-width digits are not digits") << u"１２３"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestCore::extractDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ExtractDigits(text), expected);
}

void TestCore::wonFormats_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("withSign");
    QTest::addColumn<QString>("plain");

    // grouped inserts thousands separators, withSign puts ₩ after any minus sign, and plain has no
    // grouping and keeps a fraction. For example, 1234.5 gives 1,235 when grouped but 1234.5 when
    // plain.
    QTest::newRow("millions") << 1234567.0 << u"1,234,567"_s << u"₩1,234,567"_s << u"1234567"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s << u"₩0"_s << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s << u"₩0"_s << u"0"_s;
    QTest::newRow("three digits") << 999.0 << u"999"_s << u"₩999"_s << u"999"_s;
    QTest::newRow("four digits") << 1000.0 << u"1,000"_s << u"₩1,000"_s << u"1000"_s;
    QTest::newRow("negative") << -1234.0 << u"-1,234"_s << u"-₩1,234"_s << u"-1234"_s;
    QTest::newRow("half won rounds away from zero") << 1234.5 << u"1,235"_s << u"₩1,235"_s << u"1234.5"_s;
    // At 1e17 the formats must still print every digit, with no exponent.
    QTest::newRow("beyond 15 digits") << 1e17 << u"100,000,000,000,000,000"_s
                                      << u"₩100,000,000,000,000,000"_s << u"100000000000000000"_s;
}

void TestCore::wonFormats()
{
    QFETCH(double, amount);
    QFETCH(QString, grouped);
    QFETCH(QString, withSign);
    QFETCH(QString, plain);
    QCOMPARE(Won::grouped(amount), grouped);
    QCOMPARE(Won::withSign(amount), withSign);
    QCOMPARE(Won::plain(amount), plain);
}

void TestCore::wonParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("amount");

    // Outer blanks, thousands separators, one leading minus and a won sign or a backslash in its
    // place are accepted. A blank between digits, a leading comma, a second point or a second
    // minus is refused.
    QTest::newRow("plain") << u"1234567"_s << true << 1234567.0;
    QTest::newRow("separators and blanks") << u"  1,234,567 "_s << true << 1234567.0;
    QTest::newRow("negative") << u"-1,234"_s << true << -1234.0;
    QTest::newRow("won sign") << u"₩1,234"_s << true << 1234.0;
    QTest::newRow("stored backslash") << u"\\1,234"_s << true << 1234.0;
    QTest::newRow("negative with won sign") << u"-₩5,000"_s << true << -5000.0;
    QTest::newRow("fraction as a focused field shows it") << u"1234.5"_s << true << 1234.5;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blanks only") << u"   "_s << false << 0.0;
    QTest::newRow("sign alone") << u"₩"_s << false << 0.0;
    QTest::newRow("letters") << u"12a"_s << false << 0.0;
    QTest::newRow("Korean words") << u"오천"_s << false << 0.0;
    QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
    QTest::newRow("leading separator") << u",123"_s << false << 0.0;
    QTest::newRow("two minus signs") << u"--5"_s << false << 0.0;
    QTest::newRow("blank inside the digits") << u"1 234"_s << false << 0.0;
    QTest::newRow("full-width digits") << u"１２３"_s << false << 0.0;
}

void TestCore::wonParse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, amount);

    // A sentinel value, so the test can tell whether a failed parse wrote to the output.
    double parsed = -42;
    QCOMPARE(Won::parse(text, &parsed), ok);
    if (ok)
        QCOMPARE(parsed, amount);
    else
        QCOMPARE(parsed, -42.0); // a refused text leaves the value alone
}

void TestCore::iniRead_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Section and key names match regardless of letter case. Blanks around "=" and around the
    // value are trimmed, but blanks inside a name are part of it. A misspelt section name matches
    // only itself.
    QTest::newRow("exact names") << u"DataBase Configuration"_s << u"DATABASE"_s
                                 << u"D:\\RU_Zerid\\Database\\ZAVA.FDB"_s;
    QTest::newRow("letter case ignored") << u"database configuration"_s << u"hostname"_s << u"localhost"_s;
    QTest::newRow("Korean key") << u"office configuration"_s << u"사무실 명칭"_s << u"한빛공인중개사"_s;
    QTest::newRow("blanks around = and value trimmed") << u"Office Configuration"_s << u"대 표 자 명"_s
                                                       << u"김 한 빛"_s;
    QTest::newRow("misspelt names are ordinary names") << u"Progam Configuration"_s << u"프로그램 DIR"_s
                                                       << u"C:\\RU_Zerid"_s;
    QTest::newRow("the correct spelling is another section") << u"Program Configuration"_s << u"프로그램 DIR"_s
                                                             << QString();
    QTest::newRow("inner blanks are part of the name") << u"Office Configuration"_s << u"대표자명"_s << QString();
    QTest::newRow("key of another section") << u"Office Configuration"_s << u"HOSTNAME"_s << QString();
    QTest::newRow("missing key") << u"DataBase Configuration"_s << u"PASSWORD"_s << QString();
    QTest::newRow("missing section") << u"AlphaSkin Configuration"_s << u"SKINName"_s << QString();
    QTest::newRow("comment is not a key") << u"DataBase Configuration"_s << u"; written by hand at the office"_s
                                          << QString();
}

void TestCore::iniRead()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    writeBytes(path, cp949(kInstalled));
    // Reading needs the CP949 text decoded, or the Korean keys and values would not match.
    QCOMPARE(IniFile(path).readString(section, key), expected);
}

void TestCore::iniMissingFileReadsEmpty()
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath(u"ZE_Voza.ini"_s));
    QCOMPARE(ini.readString(u"DataBase Configuration"_s, u"DATABASE"_s), QString());
    QVERIFY(!QFile::exists(ini.path())); // reading creates nothing
}

void TestCore::iniWrite_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // Each row gives the one line expected to change in kInstalled and the text it becomes. A key
    // already present is rewritten where it stands and keeps the file's spelling of its name.
    QTest::newRow("replace in place, value trimmed")
        << u"office configuration"_s << u"사무실 명칭"_s << u"  새빛공인중개사 "_s
        << u"사무실 명칭=한빛공인중개사\r\n"_s << u"사무실 명칭=새빛공인중개사\r\n"_s;
    QTest::newRow("replace keeps the file's spelling of the key")
        << u"DATABASE CONFIGURATION"_s << u"portspec"_s << u"  3051 "_s
        << u"PORTSPEC=3050\r\n"_s << u"PORTSPEC=3051\r\n"_s;
    // An all-blank value is trimmed to nothing. The line keeps its key and the blank before "=",
    // and only the value after it is removed.
    QTest::newRow("replace with an empty value")
        << u"Office Configuration"_s << u"대 표 자 명"_s << u"   "_s
        << u"대 표 자 명 = 김 한 빛 \r\n"_s << u"대 표 자 명 =\r\n"_s;
    // A new key goes after the last key of its section, before the blank line that separates
    // sections.
    QTest::newRow("add key at the end of its section")
        << u"DataBase Configuration"_s << u"PASSWORD"_s << u"quietfern"_s
        << u"USERNAMR=SYSDBA\r\n"_s << u"USERNAMR=SYSDBA\r\nPASSWORD=quietfern\r\n"_s;
    QTest::newRow("add key after an unknown key")
        << u"Office Configuration"_s << u"전 화 번 호"_s << u"02-123-4567"_s
        << u"LEGACY KEY=kept\r\n"_s << u"LEGACY KEY=kept\r\n전 화 번 호=02-123-4567\r\n"_s;
    // A section that does not exist is appended at the end of the file, after one blank line, with
    // the new key under it.
    QTest::newRow("add section at the end of the file")
        << u"AlphaSkin Configuration"_s << u"SKINName"_s << u"iOS4"_s
        << u"프로그램 DIR=C:\\RU_Zerid\r\n"_s
        << u"프로그램 DIR=C:\\RU_Zerid\r\n\r\n[AlphaSkin Configuration]\r\nSKINName=iOS4\r\n"_s;
}

// Only the line concerned changes; every other byte of the file stays as it was.
void TestCore::iniWrite()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    writeBytes(path, cp949(kInstalled));
    const auto before = modeOf(path);
    // The fixture must not already be owner-only, or a rewrite that reset the mode would pass
    // unnoticed.
    QVERIFY(before != kOwnerOnly);

    IniFile ini(path);
    QString error;
    QVERIFY2(ini.writeString(section, key, value, &error), qPrintable(error));

    // The line to change must occur only once, or replace() would edit more than the one spot the
    // write touches.
    QVERIFY(kInstalled.count(from) == 1);
    QString expected = kInstalled;
    expected.replace(from, to);
    QCOMPARE(readBytes(path), cp949(expected));
    // Reading back gives the trimmed value, as written.
    QCOMPARE(ini.readString(section, key), value.trimmed());
    QCOMPARE(modeOf(path), before); // an existing file keeps its mode
}

// Saved by another user of the machine (root here, the only one who can hand a file over), a
// shared settings file stays its owner's, with its group and mode: the others still read it.
void TestCore::iniKeepsOwnerAndMode()
{
    // Only root can give a file to another owner first, so other users skip this test.
    if (::geteuid() != 0)
        QSKIP("only root can give the file another owner to start with");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    writeBytes(path, cp949(kInstalled));
    const QByteArray native = QFile::encodeName(path);
    // The file goes to a different uid and gid with mode 0640, so a rewrite that recreated the
    // file as the current user would change what stat reports.
    QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    QCOMPARE(::chmod(native.constData(), 0640), 0);

    QString error;
    QVERIFY2(IniFile(path).writeString(u"Office Configuration"_s, u"사무실 명칭"_s, u"새 이름"_s, &error),
             qPrintable(error));
    struct stat after = {};
    QCOMPARE(::stat(native.constData(), &after), 0);
    QCOMPARE(after.st_uid, uid_t(65534));
    QCOMPARE(after.st_gid, gid_t(65534));
    // Masking with 07777 also compares the setuid, setgid and sticky bits.
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QCOMPARE(IniFile(path).readString(u"Office Configuration"_s, u"사무실 명칭"_s), u"새 이름"_s);
}

void TestCore::iniKeepsLineFeedEndings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    // The file uses line feeds only, and its last line has no line ending.
    writeBytes(path, "[A]\nX=1\n[B]\nZ=3"); // no ending after the last line

    IniFile ini(path);
    // Section "a" matches "[A]" regardless of case, so Y=2 follows X=1. W=4 follows Z=3, which
    // first gets a line ending. C is new and is appended after a blank line, and every ending
    // added is a line feed like the rest of the file.
    QVERIFY(ini.writeEntries({{u"a"_s, u"Y"_s, u"2"_s}, {u"B"_s, u"W"_s, u"4"_s}, {u"C"_s, u"V"_s, u"5"_s}}));
    QCOMPARE(readBytes(path), QByteArray("[A]\nX=1\nY=2\n[B]\nZ=3\nW=4\n\n[C]\nV=5\n"));
}

// A new file is created in the Windows table with Windows line endings: the backslash of a path
// stays byte 0x5C and the extended Hangul syllables (똠) are written, as Windows programs expect.
void TestCore::iniNewFileInWindowsCodePage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    IniFile ini(path);
    QString error;
    QVERIFY2(ini.writeString(u"DataBase Configuration"_s, u"DATABASE"_s, u"D:\\RU_Zerid\\ZAVA.FDB"_s, &error),
             qPrintable(error));
    QVERIFY2(ini.writeString(u"Office Configuration"_s, u"사무실 명칭"_s, u"똠방"_s, &error), qPrintable(error));

    // The expected bytes are spelled out in full, not built with the cp949 helper, so the encoding
    // is checked against fixed bytes.
    QCOMPARE(readBytes(path),
             QByteArray("[DataBase Configuration]\r\nDATABASE=D:\\RU_Zerid\\ZAVA.FDB\r\n\r\n"
                        "[Office Configuration]\r\n"
                        "\xbb\xe7\xb9\xab\xbd\xc7 \xb8\xed\xc4\xaa=\x8c\x63\xb9\xe6\r\n"));
    QCOMPARE(ini.readString(u"Office Configuration"_s, u"사무실 명칭"_s), u"똠방"_s);
    // A file the writer creates is owner read and write only.
    QCOMPARE(modeOf(path), kOwnerOnly);
}

void TestCore::iniSavingTwiceKeepsOneValue()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    writeBytes(path, cp949(kInstalled));

    // Two sections get three values, one of them a key the fixture lacks. A second identical write
    // must rewrite in place instead of appending again.
    const QList<IniFile::Entry> office = {
        {Config::kOfficeSection, u"사무실 주소"_s, u"서울시 중구 1"_s},
        {Config::kOfficeSection, u"사무실 명칭"_s, u"새빛"_s},
        {Config::kProgramSection, u"공제증서 DIR"_s, u"C:\\공제"_s},
    };
    IniFile ini(path);
    QVERIFY(ini.writeEntries(office));
    const QByteArray once = readBytes(path);
    QVERIFY(ini.writeEntries(office));
    QCOMPARE(readBytes(path), once);
    // The new key was added once and not duplicated by the second write.
    QCOMPARE(once.count(cp949(u"사무실 주소="_s)), 1);
    QCOMPARE(ini.readString(Config::kProgramSection, u"공제증서 DIR"_s), u"C:\\공제"_s);
}

void TestCore::iniRefusesValuesCodePageCannotHold_data()
{
    QTest::addColumn<QString>("value");

    // Each value is refused: two contain characters code page 949 cannot hold, and the third would
    // start a new line in the file.
    QTest::newRow("emoji") << u"한빛 🏠"_s;
    QTest::newRow("letter outside the code page") << u"Café"_s;
    QTest::newRow("line break inside") << u"한빛\r\n[DataBase Configuration]"_s;
}

void TestCore::iniRefusesValuesCodePageCannotHold()
{
    QFETCH(QString, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    const QByteArray before = cp949(kInstalled);
    writeBytes(path, before);
    IniFile ini(path);

    QString error;
    QVERIFY(!ini.writeString(Config::kOfficeSection, u"사무실 명칭"_s, value, &error));
    // The error message names the key in quotes, so the user can tell which field was refused.
    QVERIFY2(error.contains(u"\"사무실 명칭\""_s), qPrintable(error));

    // All or nothing: the good value before the bad one is not written either.
    error.clear();
    // The good value comes first, so a writer that wrote entries one at a time would change the
    // file before refusing.
    QVERIFY(!ini.writeEntries({{Config::kOfficeSection, u"사무실 주소"_s, u"서울"_s},
                               {Config::kOfficeSection, u"사무실 명칭"_s, value}},
                              &error));
    QVERIFY2(error.contains(u"\"사무실 명칭\""_s), qPrintable(error));
    QCOMPARE(readBytes(path), before);

    // Refused outright, even where the file does not exist yet.
    const QString fresh = dir.filePath(u"new.ini"_s);
    // The value is refused before anything is created, so the new file must not exist afterward.
    QVERIFY(!IniFile(fresh).writeString(Config::kOfficeSection, u"사무실 명칭"_s, value));
    QVERIFY(!QFile::exists(fresh));
}

void TestCore::iniUnwritableFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no such folder/ZE_Voza.ini"_s);
    QString error;
    QVERIFY(!IniFile(path).writeString(Config::kSkinSection, u"SKINName"_s, u"iOS4"_s, &error));
    // The error names both the missing folder and the file, since the file cannot be created
    // there.
    QVERIFY2(error.contains(u"no such folder"_s) && error.contains(u"ZE_Voza.ini"_s), qPrintable(error));
}

void TestCore::iniFullDiskKeepsOldFile_data()
{
    // The limit is a file-size cap in bytes for the child process. Padding makes the old file
    // larger than the cap in the last row.
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("padding");

    // Below QSaveFile's buffer the failure shows only at the last flush; above it, on a write.
    QTest::newRow("small file, nothing can be written") << qint64(0) << 0;
    QTest::newRow("small file, cut inside") << qint64(100) << 0;
    QTest::newRow("large file, cut at 4 KiB") << qint64(4096) << 40000;
}

// A full disk, without root: a file-size limit in a child process makes the writes fail there.
void TestCore::iniFullDiskKeepsOldFile()
{
    QFETCH(qint64, limit);
    QFETCH(int, padding);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    // The padding is one long line starting with ';', which the INI format treats as a comment.
    const QByteArray before = cp949(kInstalled) + QByteArray(padding, ';') + "\r\n";
    writeBytes(path, before);

    int pipeFds[2];
    // The pipe carries the child's error text back to the test process.
    QVERIFY(::pipe(pipeFds) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Writing past the limit normally raises SIGXFSZ and kills the process; ignoring it makes
        // the write fail with an error the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        QString error;
        // The write runs only in the child, so the size limit never applies to the test process.
        const bool ok = IniFile(path).writeString(Config::kOfficeSection, u"사무실 명칭"_s, u"새 이름"_s, &error);
        const QByteArray text = error.toUtf8();
        [[maybe_unused]] const auto n = ::write(pipeFds[1], text.constData(), size_t(text.size()));
        ::_exit(ok ? 1 : 0);
    }
    ::close(pipeFds[1]);
    QByteArray error;
    char buffer[512];
    // Reading stops at end of file. That arrives only when every write end is closed, which is why
    // the parent closed its own copy first.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QVERIFY2(WEXITSTATUS(status) == 0, "the failed write was reported as success");
    QVERIFY2(QString::fromUtf8(error).contains(u"ZE_Voza.ini"_s), error.constData());
    QCOMPARE(readBytes(path), before);
    // Hidden files are listed too, so any file left by the failed write would show up next to the
    // original.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"ZE_Voza.ini"_s});
}

void TestCore::iniByteOrderMark()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    // A UTF-8 byte order mark in front of text that is otherwise in code page 949.
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray rest = cp949(u"[DataBase Configuration]\r\nHOSTNAME=localhost\r\nUSERNAMR=SYSDBA\r\n"
                                  u"[Office Configuration]\r\n사무실 명칭=한빛\r\n"_s);
    writeBytes(path, bom + rest);
    IniFile ini(path);
    // The first section is still found even though the mark comes before its header.
    QCOMPARE(ini.readString(u"DataBase Configuration"_s, u"HOSTNAME"_s), u"localhost"_s);

    // A write keeps the mark and every untouched byte, and the first section stays the one written to.
    QVERIFY(ini.writeString(u"DataBase Configuration"_s, u"HOSTNAME"_s, u"server1"_s));
    QByteArray expected = bom + rest;
    // Both host names are ASCII, so replacing them byte for byte gives the exact expected file.
    expected.replace("localhost", "server1");
    QCOMPARE(readBytes(path), expected);
    QCOMPARE(ini.readString(u"DataBase Configuration"_s, u"USERNAMR"_s), u"SYSDBA"_s);
}

void TestCore::configLoadsEveryKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    // Keys in another order and letter case than the programs write them.
    writeBytes(path, cp949(u"[AlphaSkin Configuration]\r\nskinname=iOS4\r\n"
                           u"[Progam Configuration]\r\n"
                           u"공제증서 DIR=G\r\n설 명 서 DIR=E\r\n계 약 서 DIR=C\r\nDatabase Dir=D\r\n프로그램 DIR=P\r\n"
                           u"[Office Configuration]\r\n"
                           u"사업자 번호=123-45-67890\r\n등 록 번 호=제1234호\r\n전 화 번 호=02-1234-5678\r\n"
                           u"대 표 자 명=김한빛\r\n사무실 명칭=한빛공인중개사\r\n사무실 주소=서울시 중구\r\n"
                           u"[DataBase Configuration]\r\n"
                           u"CONFIRM=Y\r\nPASSWORD=quietfern\r\nUSERNAMR=SYSDBA\r\nPORTSPEC=3050\r\n"
                           u"PROTOCOL=firebird-2.5\r\nHOSTNAME=server\r\nDATABASE=D:\\ZAVA.FDB\r\n"_s));

    // Every global is filled from its key, even with sections and keys in another order and letter
    // case than the programs write.
    C_Global g;
    Config::loadInto(g, path);
    QCOMPARE(g.gDbDatabase, u"D:\\ZAVA.FDB"_s);
    QCOMPARE(g.gDbHostName, u"server"_s);
    QCOMPARE(g.gDbProtocol, u"firebird-2.5"_s);
    QCOMPARE(g.gDbPort, u"3050"_s);
    QCOMPARE(g.gDbUser, u"SYSDBA"_s);
    QCOMPARE(g.gDbPassword, u"quietfern"_s);
    QCOMPARE(g.gOfficeAddress, u"서울시 중구"_s);
    QCOMPARE(g.gOfficeName, u"한빛공인중개사"_s);
    QCOMPARE(g.gOfficeOwner, u"김한빛"_s);
    QCOMPARE(g.gOfficePhone, u"02-1234-5678"_s);
    QCOMPARE(g.gOfficeRegNo, u"제1234호"_s);
    QCOMPARE(g.gOfficeBizNo, u"123-45-67890"_s);
    QCOMPARE(g.gProgramDir, u"P"_s);
    QCOMPARE(g.gDatabaseDir, u"D"_s);
    QCOMPARE(g.gContractDir, u"C"_s);
    QCOMPARE(g.gExplainDir, u"E"_s);
    QCOMPARE(g.gGuaranteeDir, u"G"_s);
    QCOMPARE(g.gSkinName, u"iOS4"_s);
}

void TestCore::configWithDatabaseSectionOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ZE_Voza.ini"_s);
    // Only the database section is present. HOSTNAME is empty and PORTSPEC has blanks around its
    // value.
    writeBytes(path, "[DataBase Configuration]\r\nDATABASE=/srv/zava.fdb\r\nHOSTNAME=\r\nPROTOCOL=firebird-2.5\r\n"
                     "PORTSPEC= 3050 \r\nUSERNAMR=SYSDBA\r\nPASSWORD=quietfern\r\nCONFIRM=Y\r\n");

    C_Global g;
    // Values left from an earlier load are preset to show that loading clears any setting the file
    // lacks, rather than keeping the old value.
    g.gOfficeName = u"from an earlier read"_s;
    g.gSkinName = u"DarkGlass"_s;
    Config::loadInto(g, path);
    QCOMPARE(g.gDbDatabase, u"/srv/zava.fdb"_s);
    QCOMPARE(g.gDbHostName, QString());
    QCOMPARE(g.gDbPort, u"3050"_s);
    QCOMPARE(g.gDbUser, u"SYSDBA"_s);
    QCOMPARE(g.gDbPassword, u"quietfern"_s);
    QCOMPARE(g.gOfficeName, QString());
    QCOMPARE(g.gOfficeAddress, QString());
    QCOMPARE(g.gProgramDir, QString());
    QCOMPARE(g.gSkinName, QString());
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
