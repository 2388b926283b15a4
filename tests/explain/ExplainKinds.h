#pragma once

#include "screens/explain/ExplainForm.h"
#include "screens/explain/TFConfirmEB.h"
#include "screens/explain/TFConfirmEG.h"
#include "screens/explain/TFConfirmEH.h"
#include "screens/explain/TFConfirmET.h"

#include <QtTest>

#include <functional>

// The four kinds of explanation document on every form each has had, one row each: tests of
// what all kinds share run over this table. Each row opens its own form whatever the contract's
// date (the kind's own window picks the form by date; tst_explain_versions covers that).
struct ExplainKind
{
    QString name; // the kind ("EB") for its original form, with the day a later form took effect ("EB 2021-12-31")
    QString kind;
    QDate version; // invalid for the original form
    const ExplainForm::Description *form;
    std::function<ExplainDocument *(ScreenContext &, QWidget *)> create;
    QString saleBox;     // ticked for a sale contract
    QStringList memos;   // set to "해당없음" by an import
};

inline const QList<ExplainKind> &explainKinds()
{
    static const QList<ExplainKind> kinds = [] {
        const QList<ExplainKind> originals{
            {QStringLiteral("EH"), QStringLiteral("EH"), {}, &ExplainForm::residential(),
             [](ScreenContext &c, QWidget *p) -> ExplainDocument * { return new ExplainDocument(c, ExplainForm::residential(), p); },
             QStringLiteral("003"),
             {QStringLiteral("020"), QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
              QStringLiteral("204"), QStringLiteral("901")}},
            {QStringLiteral("EB"), QStringLiteral("EB"), {}, &ExplainForm::nonResidential(),
             [](ScreenContext &c, QWidget *p) -> ExplainDocument * { return new ExplainDocument(c, ExplainForm::nonResidential(), p); },
             QStringLiteral("004"),
             {QStringLiteral("020"), QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
              QStringLiteral("204"), QStringLiteral("901")}},
            {QStringLiteral("ET"), QStringLiteral("ET"), {}, &ExplainForm::land(),
             [](ScreenContext &c, QWidget *p) -> ExplainDocument * { return new ExplainDocument(c, ExplainForm::land(), p); },
             QStringLiteral("001"),
             {QStringLiteral("020"), QStringLiteral("201"), QStringLiteral("203"), QStringLiteral("901")}},
            {QStringLiteral("EG"), QStringLiteral("EG"), {}, &ExplainForm::timberMiningFactory(),
             [](ScreenContext &c, QWidget *p) -> ExplainDocument * { return new ExplainDocument(c, ExplainForm::timberMiningFactory(), p); },
             QStringLiteral("001"),
             {QStringLiteral("020"), QStringLiteral("203"), QStringLiteral("301"), QStringLiteral("401"),
              QStringLiteral("901")}},
        };
        // Each later form of a kind opens in the generic document, with the original's boxes and memos.
        QList<ExplainKind> all;
        for (const ExplainKind &original : originals) {
            all.append(original);
            for (const ExplainForm::Description *d : ExplainForm::versionsOf(original.kind)) {
                if (!d->version.isValid())
                    continue;
                ExplainKind later = original;
                later.name = original.kind + QLatin1Char(' ') + d->version.toString(Qt::ISODate);
                later.version = d->version;
                later.form = d;
                later.create = [d](ScreenContext &c, QWidget *p) { return new ExplainDocument(c, *d, p); };
                all.append(later);
            }
        }
        return all;
    }();
    return kinds;
}

inline const ExplainKind &explainKind(const QString &name)
{
    for (const ExplainKind &k : explainKinds())
        if (k.name == name)
            return k;
    qFatal("unknown explanation kind");
}

// Names of the rows of one kind, its original form first.
inline QStringList explainVersions(const QString &kind)
{
    QStringList names;
    for (const ExplainKind &k : explainKinds())
        if (k.kind == kind)
            names.append(k.name);
    return names;
}

// A "kind" column with one row per kind and form, for the _data functions.
inline void addKindRows()
{
    QTest::addColumn<QString>("kind");
    for (const ExplainKind &k : explainKinds())
        QTest::newRow(qPrintable(k.name)) << k.name;
}

// The same for the original forms only.
inline void addOriginalKindRows()
{
    QTest::addColumn<QString>("kind");
    for (const ExplainKind &k : explainKinds())
        if (!k.version.isValid())
            QTest::newRow(qPrintable(k.name)) << k.name;
}

// A row name for a form: "EH" for the original form, "EH 2024-07-10" for a later one.
inline QString formName(const QString &kind, const QDate &version)
{
    return version.isValid() ? kind + QLatin1Char(' ') + version.toString(Qt::ISODate) : kind;
}

// A "kind" and a "version" column with one row per form of every kind, the original form first,
// for the _data functions.
inline void addVersionRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("version");
    for (const ExplainKind &k : explainKinds())
        if (!k.version.isValid())
            for (const ExplainForm::Description *d : ExplainForm::versionsOf(k.kind))
                QTest::newRow(qPrintable(formName(k.kind, d->version))) << k.kind << d->version;
}

// A value for every label of a kind, as a filled screen would give: ticks on the defaults and
// the title boxes, each field's caption as its text, two lines in each memo.
inline QMap<QString, QString> sampleValues(const ExplainForm::Description &form)
{
    using namespace ExplainForm;
    QMap<QString, QString> values;
    for (const Item &i : form.items) {
        QString v;
        switch (i.kind) {
        case Kind::Check:
            v = i.number.size() == 3 && i.number < QStringLiteral("019") ? QStringLiteral("√") : QString();
            break;
        case Kind::Radio:
            v = i.isDefault ? QStringLiteral("√") : QString();
            break;
        case Kind::IdKind:
            v = QStringLiteral("법인번호");
            break;
        case Kind::DatePart:
            v = i.number == QStringLiteral("yy") ? QStringLiteral("2026") : QStringLiteral("03");
            break;
        case Kind::Memo:
            v = i.caption + QStringLiteral("\n둘째 줄");
            break;
        case Kind::Text:
            v = i.amount ? QStringLiteral("₩1,234,000") : i.caption.left(i.maxLength > 0 ? qMin(12, i.maxLength) : 12);
            break;
        }
        values.insert(i.labelName(), v);
    }
    return values;
}
