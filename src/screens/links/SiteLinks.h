#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The rows of the information-links board, in board order. Captions are the board's texts,
// blanks included; a row without caption is an empty row. The hosts are our own choice of the
// public sites of each kind; the paths and queries are those the board has always opened.
// Everything is opened over plain http, as the sites were registered.
struct SiteLink
{
    enum Column { Left, Right };

    int section;             // 0, 1, 2 from the top
    Column column;
    const char16_t *name;    // objectName of the label
    const char16_t *caption;
    const char16_t *host;    // empty: the row opens nothing
    const char16_t *path;    // path and query; empty for the home page

    bool opens() const { return *host != u'\0'; }
    // Full address, or the empty text for a row that opens nothing.
    QString address() const;
};

std::span<const SiteLink> siteLinks();
const SiteLink *findSiteLink(QStringView name);

// Caption of each section's panel, top to bottom.
QString siteSectionCaption(int section);
inline constexpr int kSiteSectionCount = 3;
