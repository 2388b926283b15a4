#pragma once

#include <QString>

class QWidget;

// File-open dialogs, behind an interface so tests answer them without a modal dialog.
class IFileDialogs
{
public:
    virtual ~IFileDialogs() = default;
    // The full path of the file the user picked; empty when the dialog was cancelled.
    // `filter` in Qt's form: "Description (*.ext *.EXT)".
    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
};

class QtFileDialogs final : public IFileDialogs
{
public:
    QString openFileName(QWidget *parent, const QString &filter) override;
};
