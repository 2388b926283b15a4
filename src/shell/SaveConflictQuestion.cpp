/*
 * Drives a save against concurrent edits and reports its result. saveAsking runs the caller's save
 * and, on a conflict, lets askAboutConflict turn the user's button into reload, overwrite or
 * cancel. tellSaveOutcome then picks the box for the outcome, using renumberedText when the record
 * went in under another number.
 */
#include "SaveConflictQuestion.h"

#include "Platform.h"

ConflictChoice askAboutConflict(IMessages &messages, SaveConflict conflict, QWidget *parent)
{
    // Deleted gets its own wording; every other conflict is treated as a change made first by
    // someone else.
    const QString text = conflict == SaveConflict::Deleted
                             ? QStringLiteral("  다른 작업자가 이 자료를 삭제했습니다. !!!  \n\n"
                                              "  [다시 읽기] 삭제된 자료를 확인합니다.\n"
                                              "  [그대로 저장] 이 화면의 내용을 다시 등록합니다.  ")
                             : QStringLiteral("  다른 작업자가 이 자료를 먼저 수정했습니다. !!!  \n\n"
                                              "  [다시 읽기] 저장된 내용을 다시 불러옵니다.\n"
                                              "  [그대로 저장] 이 화면의 내용으로 덮어씁니다.  ");
    const int answer = messages.choose(
        text, {QStringLiteral("다시 읽기"), QStringLiteral("그대로 저장"), QStringLiteral("취소")}, parent);
    // Index 2, the last button chosen when the box is closed, and any other index map to Cancel.
    switch (answer) {
    case 0:
        return ConflictChoice::Reload;
    case 1:
        return ConflictChoice::SaveAnyway;
    default:
        return ConflictChoice::Cancel;
    }
}

std::optional<SaveOutcome> saveAsking(IMessages &messages, QWidget *parent,
                                      const std::function<SaveOutcome(bool overwrite)> &save,
                                      const std::function<void()> &reload)
{
    const SaveOutcome out = save(false);
    // Failures without a conflict are returned as they are, for the caller to report.
    if (out.conflict == SaveConflict::None)
        return out;
    switch (askAboutConflict(messages, out.conflict, parent)) {
    case ConflictChoice::Reload:
        reload();
        return std::nullopt;
    case ConflictChoice::SaveAnyway:
        // The overwrite result is returned as is, without asking again even if it reports another
        // conflict.
        return save(true);
    case ConflictChoice::Cancel:
        break;
    }
    return std::nullopt;
}

QString renumberedText(const SaveOutcome &out)
{
    // Both numbers are trimmed, so a padded key number prints as its digits alone.
    return QStringLiteral("%1\n\n  번호 %2번은 그 사이 다른 작업자의 자료가 쓰고 있어,  \n"
                          "  이 자료는 새 번호 %3번으로 등록했습니다.  ")
        .arg(out.message, out.renumberedFrom.number.trimmed(), out.key.number.trimmed());
}

void tellSaveOutcome(IMessages &messages, const SaveOutcome &out, QWidget *parent)
{
    MessageKind kind = MessageKind::Information;
    // A successful renumbered save is always an information box, whatever kind the outcome names.
    if (out.ok && !out.renumberedFrom.isEmpty()) {
        messages.show(kind, renumberedText(out), parent);
        return;
    }
    switch (out.kind) {
    // BoxKind::None shows nothing, even for a failure.
    case BoxKind::None:
        return;
    case BoxKind::Information:
        break;
    case BoxKind::Warning:
        kind = MessageKind::Warning;
        break;
    case BoxKind::Error:
        kind = MessageKind::Error;
        break;
    }
    // Details are shown only for a failure that carries a server reason.
    if (out.ok || out.detail.isEmpty())
        messages.show(kind, out.message, parent);
    else
        messages.showDetailed(kind, out.message, out.detail, parent);
}
