/*
 * Holds the fixed texts and message-box kinds that each screen shows after a save or a delete.
 * Every accessor builds its set once, on first call, into a function-local static and returns a
 * reference that stays valid for the rest of the program. The texts are kept exactly as written,
 * leading and trailing blanks included.
 */
#include "SaveMessages.h"

const SaveMessages &SaveMessages::registerListing()
{
    // The four texts run insert success, insert failure, update success, update failure; the two
    // kinds that follow are for success and for failure, both Information here.
    static const SaveMessages m{QStringLiteral("  Insert Ok !!!... "), QStringLiteral("  INSERT Error !!!... "),
                                QStringLiteral("  UPDATE Ok !!!... "), QStringLiteral("  UPDATE Error !!!... "),
                                BoxKind::Information, BoxKind::Information};
    return m;
}

const SaveMessages &SaveMessages::registerCustomer()
{
    static const SaveMessages m{QStringLiteral("  Insert Ok (Customer) !!!... "),
                                QStringLiteral("  INSERT Error (Customer) !!!... "),
                                QStringLiteral("  UPDATE Ok (Customer) !!!... "),
                                QStringLiteral("  UPDATE Error (Customer) !!!... "), BoxKind::Information,
                                BoxKind::Information};
    return m;
}

const SaveMessages &SaveMessages::contract()
{
    // Contracts report a failed save in a Warning box, while explanation and clause saves below
    // use Error.
    static const SaveMessages m{QStringLiteral("  Data INSERT OK !!!  "), QStringLiteral("  Insert Data Error !!!  "),
                                QStringLiteral("  UPDATE Data OK !!!  "), QStringLiteral("  UPDATE Data Error !!!  "),
                                BoxKind::Information, BoxKind::Warning};
    return m;
}

const SaveMessages &SaveMessages::explanation()
{
    static const SaveMessages m{QStringLiteral(" Data INSERT OK !!!  "), QStringLiteral(" Data INSERT Error !!!  "),
                                QStringLiteral(" Data UPDATE OK !!!  "), QStringLiteral(" Data UPDATE Error !!!  "),
                                BoxKind::Information, BoxKind::Error};
    return m;
}

const SaveMessages &SaveMessages::specialClause()
{
    static const SaveMessages m{QStringLiteral("   INSERT Ok !!!...      "), QStringLiteral("   Insert Error !!!...   "),
                                QStringLiteral("   Update Ok !!!...      "), QStringLiteral("   Update Error !!!...   "),
                                BoxKind::Information, BoxKind::Error};
    return m;
}

const SaveMessages &SaveMessages::codeList()
{
    // One text for insert and update; a failure is cancelled without a word.
    static const SaveMessages m{QStringLiteral("   Data Insert Or Update OK!!!   "), QString(),
                                QStringLiteral("   Data Insert Or Update OK!!!   "), QString(), BoxKind::Information,
                                BoxKind::None};
    return m;
}

const DeleteMessages &DeleteMessages::standard()
{
    // A delete set starts with the confirming question, followed by the success and failure texts
    // and their two box kinds.
    static const DeleteMessages m{QStringLiteral("   Data Delete ? "), QStringLiteral("   Delete Ok !!!...      "),
                                  QStringLiteral("   Delete Error !!!...   "), BoxKind::Information, BoxKind::Error};
    return m;
}

const DeleteMessages &DeleteMessages::codeListEntry()
{
    // Code-list entries use Warning for both outcomes.
    static const DeleteMessages m{QStringLiteral("   Data Delete ?    "), QStringLiteral("  Delete Ok !!!...     "),
                                  QStringLiteral("  Delete Error !!!...  "), BoxKind::Warning, BoxKind::Warning};
    return m;
}
