// Program entry: the application object, the data module and the main window.

#include "MessageBox.h"
#include "U_DataMod.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

const char *const ProductTitle = "Stelvane";

// For a headless set-up: STELVANE_SCREENSHOT names a PNG file that receives
// the main window once it is shown; the program then ends.
void scheduleScreenshot(QWidget *window)
{
    const QString path = qEnvironmentVariable("STELVANE_SCREENSHOT");
    if (path.isEmpty())
        return;
    QTimer::singleShot(1500, window, [window, path] {
        window->grab().save(path);
        QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ProductTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ProductTitle));
    try {
        QMainWindow window;
        window.setWindowTitle(QString::fromLatin1(ProductTitle));
        window.resize(848, 577);
        DataMod = new TDataMod(&app);
        auto *label = new QLabel(QStringLiteral("Database: %1").arg(DataMod->daConnect->fileName()), &window);
        label->setAlignment(Qt::AlignCenter);
        window.setCentralWidget(label);
        window.show();
        scheduleScreenshot(&window);
        QApplication::exec();
    } catch (const std::exception &error) {
        MessageBox::showException(error);
    } catch (...) {
        MessageBox::showException(QString());
    }
    return 0;
}
