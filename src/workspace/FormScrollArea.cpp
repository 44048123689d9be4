#include "FormScrollArea.h"

#include <QApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// The height, in lines of text, under which a screen does not shrink.
constexpr int kShortestLines = 8;

// The form inside the area. The area makes its form at least as tall as the form's
// height for its width; the form answers with the least height its layout needs there,
// so a screen of fixed rows that fits between that and its preferred height does not
// scroll.
class FormPage : public QWidget {
public:
    explicit FormPage(QWidget* parent)
        : QWidget(parent)
    {
    }

    int heightForWidth(int width) const override
    {
        const QLayout* form = layout();
        return form && form->hasHeightForWidth() ? form->totalMinimumHeightForWidth(width)
                                                 : QWidget::heightForWidth(width);
    }
};

} // namespace

FormScrollArea::FormScrollArea(QWidget& screen, QLayout& formLayout)
    : QScrollArea(&screen)
{
    setObjectName(QStringLiteral("scrForm"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* form = new FormPage(&screen);
    form->setObjectName(QStringLiteral("wgtForm"));
    // A layout set on a second widget leaves the first one, its widgets going with it.
    form->setLayout(&formLayout);
    setWidget(form);
    // The box the focus moves to comes into view, by the Tab key or by a check that puts
    // the focus back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

int FormScrollArea::barRoom() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

int FormScrollArea::formWidth(int width) const
{
    return std::max(width - 2 * frameWidth() - barRoom(), widget()->minimumSizeHint().width());
}

int FormScrollArea::leastHeight(int width) const
{
    const QWidget* form = widget();
    const int height = form->hasHeightForWidth() ? form->heightForWidth(formWidth(width))
                                                 : form->minimumSizeHint().height();
    return std::max(height, form->minimumSizeHint().height()) + 2 * frameWidth();
}

int FormScrollArea::preferredHeight(int width) const
{
    const QWidget* form = widget();
    const QLayout* layout = form->layout();
    int height = form->sizeHint().height();
    if (layout && layout->hasHeightForWidth())
        height = layout->totalHeightForWidth(formWidth(width));
    return std::max(height, leastHeight(width) - 2 * frameWidth()) + 2 * frameWidth();
}

QSize FormScrollArea::sizeHint() const
{
    const QWidget* form = widget();
    const int width = form->sizeHint().width() + 2 * frameWidth() + barRoom();
    // Once laid out, the height the form takes at the width the area has.
    const bool laidOut = testAttribute(Qt::WA_Resized) || isVisible();
    return {width, laidOut ? preferredHeight(this->width()) : form->sizeHint().height() + 2 * frameWidth()};
}

void FormScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

QSize FormScrollArea::minimumSizeHint() const
{
    const QSize least = widget()->minimumSizeHint();
    return {least.width() + 2 * frameWidth() + barRoom(),
            std::min(least.height(), kShortestLines * fontMetrics().height()) + 2 * frameWidth()};
}
