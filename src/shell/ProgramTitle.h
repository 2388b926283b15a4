#pragma once

#include <QString>

// The program's title: the main window's caption and the About box show the same words. The
// About box sets the first word apart from the rest.
inline const QString kProgramTitleFirst = QStringLiteral("부동산");
inline const QString kProgramTitleRest = QStringLiteral("중개업무관리");
inline const QString kProgramTitle = QStringLiteral("부동산 중개업무관리");
