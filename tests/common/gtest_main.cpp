// Runs GoogleTest inside a Qt application object, so that tests may use Qt's
// file and database classes: a QCoreApplication for the logic, a QApplication
// (STELVANE_TEST_WIDGETS) for the tests of windows and widgets. Listing the
// tests needs no application.
#include <gtest/gtest.h>

#ifdef STELVANE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<TestApplication> app;
    if (!listing)
        app = std::make_unique<TestApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
