#include "CurrentPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

QPrinter *testPrinter = nullptr;

} // namespace

QPrinter *CurrentPrinter::get()
{
    if (testPrinter)
        return testPrinter;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    // One printer object for the run, as the desktop's choice may change
    // between two jobs: it follows the default printer of the moment.
    static std::unique_ptr<QPrinter> printer;
    if (!printer || printer->printerName() != info.printerName())
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return printer.get();
}

void CurrentPrinter::setTestPrinter(QPrinter *printer)
{
    testPrinter = printer;
}
