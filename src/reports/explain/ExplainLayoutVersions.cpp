/*
 * Maps a form kind and the version date stored with a document to the layout that document prints
 * on.
 */
#include "ExplainLayouts.h"

using namespace Qt::StringLiterals;

// The printed form of each kind's versions; a stored document prints on the form it was
// written on.

namespace ExplainReport {

Report::Document layoutOf(const QString &kind, const QDate &version)
{
    if (kind == u"EH") {
        // An invalid date, as for a document with no stored version, selects the kind's undated
        // layout.
        if (!version.isValid())
            return residentialLayout();
        if (version == QDate(2024, 7, 10))
            return residential2024Layout();
        if (version == QDate(2026, 8, 28))
            return residential2026Layout();
    }

    if (kind == u"EB") {
        if (!version.isValid())
            return nonResidentialLayout();
        if (version == QDate(2021, 12, 31))
            return nonResidentialCurrentLayout();
    }

    if (kind == u"ET") {
        if (!version.isValid())
            return landLayout();
        if (version == QDate(2020, 10, 27))
            return landCurrentLayout();
    }

    if (kind == u"EG") {
        if (!version.isValid())
            return timberLayout();
        if (version == QDate(2020, 10, 27))
            return timberCurrentLayout();
    }

    // An unknown kind, or a date that matches none of its versions, falls through to an empty
    // default Document.
    return {};
}

} // namespace ExplainReport
