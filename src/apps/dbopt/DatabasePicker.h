#pragma once

#include <QString>

class QWidget;

// The file-open dialog of 원본, behind an interface so tests answer it without a modal window.
class IDatabasePicker
{
public:
    virtual ~IDatabasePicker() = default;
    // The chosen existing file's full path, or an empty text when the user cancelled.
    virtual QString pick(QWidget *parent) = 0;
};

class DialogDatabasePicker final : public IDatabasePicker
{
public:
    QString pick(QWidget *parent) override;
};
