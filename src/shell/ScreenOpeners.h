#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;
class Screen;
struct ScreenContext;

// What one screen opens but another part of the program provides, by code: the contract
// screens ("MM", "JJ", "WW", "YY"), the explanation documents ("EH", "EB", "ET", "EG", opened
// modally) and the pickers a contract screen embeds. The program fills it once; tests fill
// only what they exercise. A button whose code is not registered stays disabled.
class ScreenOpeners
{
public:
    // Creates a screen owned by `owner`, or a picker to embed in the owner's inner panel.
    using ScreenFactory = std::function<Screen *(ScreenContext &, QWidget *owner)>;
    using PickerFactory = std::function<QWidget *(ScreenContext &, QWidget *owner)>;
    // Opens a document modally; returns when it is closed.
    using DocumentOpener = std::function<void(ScreenContext &, QWidget *parent)>;

    static inline const QString ListingPicker = QStringLiteral("listing-picker");
    static inline const QString ClausePicker = QStringLiteral("clause-picker");

    void setScreen(const QString &code, ScreenFactory factory);
    void setPicker(const QString &code, PickerFactory factory);
    void setDocument(const QString &code, DocumentOpener opener);

    bool has(const QString &code) const;
    // nullptr when the code has no screen (or picker) registered.
    Screen *createScreen(const QString &code, ScreenContext &ctx, QWidget *owner) const;
    QWidget *createPicker(const QString &code, ScreenContext &ctx, QWidget *owner) const;
    // false when the code has no document registered.
    bool openDocument(const QString &code, ScreenContext &ctx, QWidget *parent) const;

private:
    QHash<QString, ScreenFactory> m_screens;
    QHash<QString, PickerFactory> m_pickers;
    QHash<QString, DocumentOpener> m_documents;
};
