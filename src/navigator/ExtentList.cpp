#include "ExtentList.h"

#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Every line as wide as the list's extent, once it has one.
class ExtentDelegate : public QStyledItemDelegate {
public:
    ExtentDelegate(const int& extent, QObject* parent) : QStyledItemDelegate(parent), m_extent(extent) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_extent > 0)
            size.setWidth(m_extent);
        return size;
    }

private:
    const int& m_extent;
};

} // namespace

ExtentList::ExtentList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ExtentDelegate(m_extent, this));
    // A line is cut where its extent ends, as the text would run on.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ExtentList::setHorizontalExtent(int pixels)
{
    pixels = std::max(pixels, 0);
    if (pixels == m_extent)
        return;
    m_extent = pixels;
    scheduleDelayedItemsLayout();
}
