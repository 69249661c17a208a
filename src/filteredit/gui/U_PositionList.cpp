#include "U_PositionList.h"

#include <QSignalBlocker>

PositionCheckList::PositionCheckList(QWidget *parent)
    : QListWidget(parent)
{
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(28);
    // On a desktop scaled by a fraction (1.5x) the frame's bottom line falls
    // on half a device pixel, and the items' area, which touched it, painted
    // over it: the box looked cut off. The area keeps a pixel from the frame,
    // on the same white.
    setViewportMargins(1, 1, 1, 1);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void PositionCheckList::setPositions(int count, int ticked)
{
    const QSignalBlocker blocker(this);
    clear();
    for (int n = 1; n <= count; ++n) {
        auto *item = new QListWidgetItem(QString::number(n), this);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(n <= ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void PositionCheckList::tickPositions(const std::vector<int> &positions)
{
    const QSignalBlocker blocker(this);
    for (const int position : positions) {
        if (position >= 1 && position <= count())
            item(position - 1)->setCheckState(Qt::Checked);
    }
}

QString PositionCheckList::tickedText() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            texts.append(item(i)->text());
    }
    return texts.join(u' ');
}

bool PositionCheckList::isTicked(int position) const
{
    return position >= 1 && position <= count() && item(position - 1)->checkState() == Qt::Checked;
}
