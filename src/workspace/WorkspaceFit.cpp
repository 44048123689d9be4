#include "WorkspaceFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <algorithm>

#include "FormCells.h"
#include "FormScrollArea.h"

namespace {

// The step by which a screen taller than the room is made wider.
constexpr int kWidening = 20;

// The band under a screen's scrolling form that holds its command row: as wide as the form
// asks to be, so the commands stand under the form as they stand on it and the room right
// of the form stays ground; narrower with a narrower screen.
class CommandBand : public QWidget {
public:
    CommandBand(QWidget& screen, const QWidget& form, QLayout& commands)
        : QWidget(&screen)
        , m_form(form)
    {
        setObjectName(QStringLiteral("wgtCommands"));
        setLayout(&commands);
    }

    QSize sizeHint() const override
    {
        const QSize own = QWidget::sizeHint();
        return {std::max(own.width(), m_form.sizeHint().width()), own.height()};
    }

private:
    const QWidget& m_form;
};

} // namespace

void WorkspaceFit::Apply(QWidget& screen)
{
    QLayout* layout = screen.layout();
    if (!layout)
        return;
    // The screen's record buttons, the row of its layout so named (wherever it stands in
    // the layout), stay in view below the form, right under it: a window taller than the
    // form leaves its room below the buttons, as the ground.
    QLayout* commands = layout->findChild<QLayout*>(QLatin1String(FormCells::kCommandRowName));
    QMargins around;
    if (auto* holder = commands ? qobject_cast<QLayout*>(commands->parent()) : nullptr) {
        around = holder->contentsMargins();
        holder->takeAt(holder->indexOf(commands));
        commands->setParent(nullptr);
    } else {
        commands = nullptr;
    }
    // The screen's other children (hidden keys and work boxes) stay where they are.
    auto* area = new FormScrollArea(screen, *layout);
    auto* outer = new QVBoxLayout(&screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The area as tall as its form where the window has the room, shorter (its form
    // scrolling) where it has not.
    outer->addWidget(area);
    if (commands) {
        commands->setContentsMargins(around.left(), 0, around.right(), around.bottom());
        outer->addWidget(new CommandBand(screen, *area->widget(), *commands), 0, Qt::AlignLeft);
    }
    outer->addStretch(1);
    auto* fit = new WorkspaceFit(screen, *area);
    screen.installEventFilter(fit);
    fit->watchFrame();
}

WorkspaceFit::WorkspaceFit(QWidget& screen, FormScrollArea& area)
    : QObject(&screen)
    , m_screen(screen)
    , m_area(area)
{
}

void WorkspaceFit::watchFrame()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(m_screen.parentWidget());
    if (frame == m_frame)
        return;
    if (m_frame)
        m_frame->removeEventFilter(this);
    if (m_workspace)
        m_workspace->removeEventFilter(this);
    m_frame = frame;
    m_workspace = frame ? frame->parentWidget() : nullptr;
    if (m_frame)
        m_frame->installEventFilter(this);
    if (m_workspace)
        m_workspace->installEventFilter(this);
}

bool WorkspaceFit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &m_screen) {
        if (type == QEvent::ParentChange)
            watchFrame();
        return QObject::eventFilter(watched, event);
    }
    // Events still come while the frame is destroyed, when it is a frame no longer: only
    // those a whole frame gets are matched against it.
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
        return QObject::eventFilter(watched, event);
    if (watched == m_frame)
        fit(type == QEvent::Show);
    else if (watched == m_workspace && type == QEvent::Resize)
        fit(false);
    return QObject::eventFilter(watched, event);
}

void WorkspaceFit::fit(bool grow)
{
    if (m_fitting || !m_frame || !m_workspace)
        return;
    if (m_frame->isMaximized() || m_frame->isMinimized() || m_frame->isShaded())
        return;
    const QRect place = m_frame->geometry();
    const QSize room(m_workspace->width() - place.x(), m_workspace->height() - place.y());
    if (room.width() <= 0 || room.height() <= 0)
        return;   // moved out of the workspace by hand: left where the user put it
    // The frame's title bar and borders around the screen, and the least the screen's
    // form needs (not a minimum height a host gave the screen).
    const QSize frameExtra = (m_frame->minimumSizeHint()
                              - m_screen.minimumSizeHint().expandedTo(m_screen.minimumSize()))
                                 .expandedTo(QSize(0, 0));
    const QSize least = m_screen.minimumSizeHint() + frameExtra;
    QSize size = place.size();
    if (size.width() > room.width()) {
        size.setWidth(std::max(least.width(), room.width()));
        grow = true;
    }
    if (grow) {
        // As tall as the form is at its width, where the workspace has room for it; where
        // it has not, first wider, up to the form's own width (past it the form gains no
        // room), so its captions take fewer lines. Besides the form, the frame and the
        // screen's rows below it (its record buttons) take their height.
        const int besides =
            frameExtra.height() + m_screen.minimumSizeHint().height() - m_area.minimumSizeHint().height();
        const auto inside = [&] { return size.width() - frameExtra.width(); };
        const int widest = std::min(room.width(), m_area.sizeHint().width() + frameExtra.width());
        int height = m_area.leastHeight(inside()) + besides;
        while (height > room.height() && size.width() + kWidening <= widest) {
            size.setWidth(size.width() + kWidening);
            height = m_area.leastHeight(inside()) + besides;
        }
        height = std::max(height, std::min(m_area.preferredHeight(inside()) + besides, room.height()));
        size.setHeight(std::max(size.height(), height));
    }
    if (size.height() > room.height())
        size.setHeight(std::max(least.height(), room.height()));
    if (size == place.size())
        return;
    m_fitting = true;
    m_frame->resize(size);
    m_fitting = false;
}
