// The position list of the condition dialogs as a desktop draws it; ctest
// runs these again on a desktop scaled by 1.5, where a frame line can fall on
// half a device pixel.

#include "U_PositionList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

TEST(PositionCheckList, ItsBoxIsClosedAtTheBottomWhereverItStands)
{
    // Which device pixel a line falls on changes with the list's place.
    for (int offset = 0; offset < 4; ++offset) {
        QWidget dialog;
        auto *layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(11, 11 + offset, 11, 11);
        auto *list = new PositionCheckList;
        layout->addWidget(list);
        list->setPositions(5, 4);
        dialog.resize(300, 60);
        dialog.show();
        const QImage image = dialog.grab().toImage();
        const qreal ratio = image.devicePixelRatio();

        // Down a column past the items, across the list's bottom edge: the
        // frame's line is darker than both the list's white and the dialog's grey.
        const int x = int((list->geometry().right() - 6) * ratio);
        const int bottom = list->geometry().bottom() + 1;
        int darkest = 255;
        for (int y = int(std::floor((bottom - 2) * ratio)); y < int(std::ceil((bottom + 1) * ratio)); ++y)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        EXPECT_LT(darkest, qGray(dialog.palette().color(QPalette::Window).rgb()) - 25)
            << "offset " << offset << " at a scale of " << ratio;
    }
}

} // namespace
