#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class IMessages;
class QWidget;

// Remembers what the inputs of a form (or of one part of it) held when it was last loaded or
// saved, so a close can ask before it throws typed changes away. Inputs made after the last
// markSaved() (a picker laid over the form) are not part of the form.
class UnsavedChanges : public QObject
{
    Q_OBJECT
public:
    // `save` is the form's own save; it must call markSaved() when it succeeded.
    UnsavedChanges(QWidget *form, std::function<void()> save);

    // The inputs' values now are the stored state.
    void markSaved();
    bool hasChanges() const;
    void save() { m_save(); }

    // Asks save / discard / cancel when any of `parts` has changes; true when the form may
    // close (nothing to lose, discarded, or saved without failure).
    static bool allowClose(const QList<UnsavedChanges *> &parts, IMessages &messages, QWidget *parent);

    static const QString kQuestion;

private:
    struct Input
    {
        QPointer<QWidget> widget;
        QVariant value;
    };
    static QVariant valueOf(const QWidget *w);

    QWidget *m_form;
    std::function<void()> m_save;
    QList<Input> m_saved;
};
