// A captioned group of check boxes laid out in columns, filled by its
// opener; changed() follows every change of a tick, from the user or from
// the program.
#pragma once

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QGridLayout;

class CheckGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit CheckGroup(QWidget *parent = nullptr);

    void setColumns(int columns);
    int columns() const { return m_columns; }

    void clearItems();
    void addItem(const QString &text);
    int count() const { return int(m_items.size()); }
    QCheckBox *item(int index) const { return m_items.value(index); }
    // The texts of the ticked items, in item order.
    QStringList checkedTexts() const;

signals:
    void changed();

private:
    QGridLayout *m_layout;
    QList<QCheckBox *> m_items;
    int m_columns = 1;
};
