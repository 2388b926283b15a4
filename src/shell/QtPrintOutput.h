#pragma once

#include "Platform.h"

// Printouts through Qt: the print preview window (with a "PDF 저장" action, since offices
// e-mail contracts), the default printer, and PDF files.
class QtPrintOutput final : public IPrintOutput
{
public:
    void preview(const Report::Document &doc, QWidget *parent) override;
    bool print(const Report::Document &doc, int copies, QWidget *parent) override;
    bool savePdf(const Report::Document &doc, QWidget *parent) override;
};
