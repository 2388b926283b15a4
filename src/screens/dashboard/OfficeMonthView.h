#pragma once

#include "OfficeMonth.h"

#include <QThreadPool>
#include <QWidget>

class QChartView;
class QLabel;
class QTableWidget;
struct ScreenContext;

// The main window's start view: the office's month at a glance. Its figures are read on a
// thread of its own over a connection of its own each time the view is shown (at start, after
// the window appears, and whenever the last screen closes), so it never holds up the window.
// Double-clicking one of the nearest lease ends opens that contract as the data browser does.
class OfficeMonthView : public QWidget
{
    Q_OBJECT
public:
    explicit OfficeMonthView(ScreenContext &ctx, QWidget *parent = nullptr);
    ~OfficeMonthView() override; // waits for a reading still running

    // Reads the figures again; the newest reading is the one shown.
    void refresh();
    const OfficeMonth::Figures &figures() const { return m_figures; }
    // Puts a line (the backups') under the title; the view takes it over.
    void addLine(QWidget *line);

signals:
    void refreshed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showFigures(const OfficeMonth::Figures &f);
    void showChart(const OfficeMonth::Figures &f);
    void openLease(int row);

    ScreenContext &m_ctx;
    QThreadPool m_pool;
    int m_generation = 0;
    OfficeMonth::Figures m_figures;
    QLabel *m_title = nullptr;
    QLabel *m_leaseCount = nullptr;
    QTableWidget *m_leases = nullptr;
    QLabel *m_kinds = nullptr;
    QLabel *m_commissionMonth = nullptr;
    QLabel *m_commissionYear = nullptr;
    QWidget *m_chartBox = nullptr;
    QChartView *m_chart = nullptr;
};
