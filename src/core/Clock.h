#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The clock behind an interface so tests can fix "today".
class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;

    QDate today() const { return now().date(); }
    // Date text as stored everywhere: yyyy-mm-dd.
    QString todayText() const { return today().toString(QStringLiteral("yyyy-MM-dd")); }
};

class SystemClock final : public IClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
