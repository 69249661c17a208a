// The position list of the condition dialogs: one line of N check boxes,
// item k standing for position k + 1. Ticks are set from a number list of
// positions and read back as one.
#pragma once

#include <QListWidget>

#include <vector>

class PositionCheckList : public QListWidget
{
    Q_OBJECT
public:
    explicit PositionCheckList(QWidget *parent = nullptr);

    // Items "1" to count, all on one line; the first `ticked` of them ticked.
    // Runs no handler of a change.
    void setPositions(int count, int ticked);
    // Ticks the items the positions name; a position that names no item is
    // passed over. Runs no handler of a change.
    void tickPositions(const std::vector<int> &positions);
    // The ticked items' texts in list order, one blank between them.
    QString tickedText() const;
    bool isTicked(int position) const;
};
