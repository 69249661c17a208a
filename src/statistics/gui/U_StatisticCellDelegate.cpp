#include "U_StatisticCellDelegate.h"

#include "U_StatisticGridRules.h"
#include "WinColor.h"

StatisticCellDelegate::StatisticCellDelegate(int page, int positions, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_page(page)
    , m_positions(positions)
{ }

void StatisticCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const StatisticCellRule rule = statisticCellRule(m_page);
    if (rule.focusedColor && option->state.testFlag(QStyle::State_HasFocus)) {
        option->backgroundBrush = fromWinColor(*rule.focusedColor);
        // The background marks the focused cell: the style's highlight and
        // focus frame would paint over it and tint the value colour.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
    // The stored text, not the display text: a locale could reformat numbers.
    const QString text = index.data(Qt::DisplayRole).toString();
    std::optional<int> color = statisticCellFontColor(m_page, index.column(), text, m_positions);
    if (!color && m_columnColors.contains(index.column()))
        color = m_columnColors.value(index.column());
    if (color) {
        option->palette.setColor(QPalette::Text, fromWinColor(*color));
        option->palette.setColor(QPalette::HighlightedText, fromWinColor(*color));
    }
}

QSize StatisticCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The colours above change no size: the text and the font make it.
    constexpr qsizetype MaxMeasured = 4096;
    if (option.font != m_measuredFont || m_measured.size() >= MaxMeasured) {
        m_measured.clear();
        m_measuredFont = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    auto measured = m_measured.constFind(text);
    if (measured == m_measured.constEnd())
        measured = m_measured.insert(text, QStyledItemDelegate::sizeHint(option, index));
    return *measured;
}
