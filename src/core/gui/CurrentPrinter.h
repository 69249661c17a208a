// The printer that printing without a dialog goes to: the system's default
// printer, as the user chose it in the desktop. Tests put a printer of their
// own in its place (a PDF file), so that nothing reaches a real printer.
#pragma once

class QPrinter;

class CurrentPrinter
{
public:
    // The printer to print on; nullptr when no printer is installed.
    static QPrinter *get();

    // Test seam: while set, get() returns this printer (not owned).
    static void setTestPrinter(QPrinter *printer);
};
