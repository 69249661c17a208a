/*
 * A group box that lays out check boxes in a grid, filling each row of m_columns boxes before
 * starting the next. Toggling any box emits changed.
 */
#include "U_CheckGroup.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

CheckGroup::CheckGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(6, 2, 6, 2);
    m_layout->setVerticalSpacing(0);
}

void CheckGroup::setColumns(int columns)
{
    // Columns are held to at least one, so the placement never divides by zero. For example, with
    // 3 columns item 4 sits at row 1, column 1.
    m_columns = std::max(columns, 1);
    for (int i = 0; i < count(); ++i) {
        m_layout->removeWidget(m_items[i]);
        m_layout->addWidget(m_items[i], i / m_columns, i % m_columns);
    }
}

void CheckGroup::clearItems()
{
    // Deletes the boxes and empties the list, so the next addItem starts again at row 0, column 0.
    qDeleteAll(m_items);
    m_items.clear();
}

void CheckGroup::addItem(const QString &text)
{
    auto *box = new QCheckBox(text, this);
    const int index = count();
    m_items.append(box);
    m_layout->addWidget(box, index / m_columns, index % m_columns);
    connect(box, &QCheckBox::toggled, this, &CheckGroup::changed);
}

QStringList CheckGroup::checkedTexts() const
{
    QStringList texts;
    for (const QCheckBox *box : m_items) {
        if (box->isChecked())
            texts.append(box->text());
    }
    return texts;
}
