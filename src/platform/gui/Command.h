// Runs a user command; an exception that escapes it goes to the
// application's exception display and the program goes on. Qt must never
// see an exception leave a slot.
#pragma once

#include "MessageBox.h"

#include <exception>

template<typename F> void runCommand(F &&command) noexcept
{
    try {
        command();
    } catch (const std::exception &error) {
        MessageBox::showException(error);
    } catch (...) {
        MessageBox::showException(QString());
    }
}
