// What a condition dialog hands to the filter assistant when its Assistant
// button is pressed. The dialogs cannot open the assistant themselves (it
// belongs to the statistics windows): the main window gives each dialog a
// function that opens it.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The entry being built in an advanced condition dialog, as its controls
// hold it: the sub-kind box's index (-1: none), the two range boxes' texts,
// the numbers text and the residue or multiple items with their checks.
struct AssistantDialogEntry
{
    int subKind = -1;
    QString rangeLow;
    QString rangeHigh;
    QString numbers;
    QList<QPair<QString, bool>> residueItems;
};

struct AssistantRequest
{
    QWidget *owner = nullptr; // the dialog the assistant opens over
    int conditionTag = 0; // a filter tag, or a place code 100 to 103
    QString captionSuffix; // behind "Filters Assistant"
    // The position items in order with their ticks; none: the assistant
    // hides its position list.
    std::optional<QList<QPair<QString, bool>>> positions;
    std::optional<AssistantDialogEntry> entry; // only from the advanced dialogs
};

// Opens the filter assistant modally and returns when it has closed.
using AssistantOpener = std::function<void(const AssistantRequest &request)>;
