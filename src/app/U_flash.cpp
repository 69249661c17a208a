/*
 * Splash window: the constructor loads the picture from the compiled-in resources, wires the two
 * clickable labels and centres the window on the primary screen. On the program's own show, it
 * reads the program name and web address from the template settings file. A click on the picture
 * closes the window, and a click on the address opens it.
 */
#include "U_flash.h"

#include "Command.h"
#include "JpegDecoder.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "U_ProgramFiles.h"

#include <QFile>
#include <QScreen>

Tfrmflash *frmflash = nullptr;

// The picture is compiled into the program's static library, whose resources
// are registered on first use.
static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

Tfrmflash::Tfrmflash(QWidget *owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    initAppResources();
    setupUi(this);
    // The window deletes itself when closed, so its holder must drop the pointer after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(442, 296);
    QFile picture(QStringLiteral(":/app/splash.jpg"));
    // A resource that cannot be opened leaves the picture empty.
    if (picture.open(QIODevice::ReadOnly))
        Image1->setPixmap(QPixmap::fromImage(JpegDecoder::decode(picture.readAll())));
    // Put behind the labels so they stay visible over the picture.
    Image1->lower();
    connect(Image1, &LinkLabel::clicked, this, [this] { runCommand([this] { Image1Click(); }); });
    connect(LMDLabel2, &LinkLabel::clicked, this, [this] { runCommand([this] { LMDLabel2Click(); }); });
    // Without a primary screen, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tfrmflash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void Tfrmflash::FormShow()
{
    RzRegIniFile.setFileName(ProgramFiles::settingsTemplate(ProgramFolder::path()));
    // Without the file, both labels keep their texts from the form design.
    if (!QFile::exists(RzRegIniFile.fileName()))
        return;
    LMDLabel1->setText(RzRegIniFile.readString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"), {}));
    LMDLabel2->setText(RzRegIniFile.readString(QStringLiteral("LotteryParam"), QStringLiteral("Websiteurl"), {}));
}

void Tfrmflash::Image1Click()
{
    close();
}

void Tfrmflash::LMDLabel2Click()
{
    Shell::openAddress(LMDLabel2->text(), this);
}
