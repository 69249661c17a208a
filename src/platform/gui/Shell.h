// Hands addresses, files and programs to the desktop. Addresses must be
// well-formed http, https or mailto addresses; files are opened by absolute
// path; programs start from an argument list, never a command string. When the
// desktop has no program to open a valid address or an existing file, a
// message that names it says so.
// Tests switch recording on: nothing is launched, every launch is recorded.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class Shell
{
public:
    enum class Kind { Address, File, Program };

    struct Launch
    {
        Kind kind;
        QString target;
        QStringList arguments;
    };

    static bool isSafeAddress(const QString &address);

    // False (and nothing opened) for an address that is not a valid
    // http, https or mailto address, or when the desktop cannot open it; the
    // message that says so belongs to the owner (nullptr: the active window).
    static bool openAddress(const QString &address, QWidget *owner = nullptr);
    // As openAddress, for http and https addresses only.
    static bool openWebAddress(const QString &address, QWidget *owner = nullptr);
    // False for a relative path or a missing file, and as openAddress.
    static bool openFile(const QString &absolutePath, QWidget *owner = nullptr);
    static bool startProgram(const QString &program, const QStringList &arguments = {});

    static void setRecording(bool on);
    static const QList<Launch> &recorded();
    // While recording: whether the desktop has a program for addresses and
    // files (true when recording starts); without, nothing is recorded.
    static void setDesktopCanOpen(bool can);
};
