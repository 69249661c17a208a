// Program entry.

#include "U_Startup.h"

#include <QApplication>

// The application object must exist before WinMain creates any window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return WinMain();
}
