#pragma once

#include "ExplainForm.h"

// Items and rows the residential and the non-residential building forms share.
namespace ExplainForm::Building {

QList<Item> objectItems();     // ① 101 … 115
QList<Item> rightsItems();     // ② 201 … 204
QList<Item> parkingItems();    // ④ 415 … 419
QList<Item> managementItems(); // ⑤ 501 … 505
QList<Item> facilityItems();   // the facilities of the building 1001 … 1037
QList<Item> wallItems();       // cracks and leaks 1101 … 1106
QList<Item> wallpaperItems();  // the residential forms' wallpaper 1107 … 1109
QList<Item> environmentItems(); // the residential forms' sunlight, noise, vibration 1201 … 1210

Section objectSection();
Section rightsSection();
Row parkingRow();
Section managementSection();
Section facilitySection(const QString &caption);
QList<Row> wallRows();
// The residential forms' wallpaper row and environment section.
Row wallpaperRow();
Section environmentSection(const QString &caption, int page);

// 승강기: a condition means there is an elevator; "있음" proposes "양호"; "없음" has no condition.
QList<Coupling> elevatorCouplings();

} // namespace ExplainForm::Building
