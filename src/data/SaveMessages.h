#pragma once

#include <QString>

// The fixed texts a screen shows after a save; their blanks are part of them.
enum class BoxKind { None, Information, Warning, Error };

struct SaveMessages
{
    QString insertOk;
    QString insertFailed;
    QString updateOk;
    QString updateFailed;
    BoxKind successKind = BoxKind::Information;
    BoxKind failureKind = BoxKind::Information;

    static const SaveMessages &registerListing();
    static const SaveMessages &registerCustomer();
    static const SaveMessages &contract();
    static const SaveMessages &explanation();
    static const SaveMessages &specialClause();
    static const SaveMessages &codeList();
};

// Shown when a stored row cannot be read (as opposed to not being there): the screen then
// neither shows nor writes anything.
inline const QString kReadFailedMessage = QStringLiteral("  자료를 읽지 못했습니다. !!!  ");

struct DeleteMessages
{
    QString confirmTail; // last line of the confirmation question
    QString deleted;
    QString failed;
    BoxKind deletedKind = BoxKind::Information;
    BoxKind failedKind = BoxKind::Error;

    static const DeleteMessages &standard();
    static const DeleteMessages &codeListEntry();
};
