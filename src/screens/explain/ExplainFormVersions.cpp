#include "ExplainForm.h"

using namespace Qt::StringLiterals;

// Which forms each kind has had. A stored document keeps the form it was written on; a new one
// takes the form in force on its confirmation date.

namespace ExplainForm {

QList<const Description *> versionsOf(const QString &kind)
{
    if (kind == u"EH")
        return {&residential(), &residential2024(), &residential2026()};

    if (kind == u"EB")
        return {&nonResidential(), &nonResidentialCurrent()};

    if (kind == u"ET")
        return {&land(), &landCurrent()};

    if (kind == u"EG")
        return {&timberMiningFactory(), &timberCurrent()};

    return {};
}

} // namespace ExplainForm
