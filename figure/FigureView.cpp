#include "figure/FigureView.h"

#include "figure/FigureGeometry.h"
#include "figure/FigureInWords.h"
#include "figure/FigurePainter.h"
#include "figure/FigureReader.h"
#include "figure/FreePointDrag.h"
#include "figure/KeyboardMarks.h"
#include "figure/KeyboardMove.h"
#include "figure/TouchDrag.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

struct FigureView::Model {
    explicit Model(Figure read) : figure(std::move(read)), geometry(figure), painter(figure) {}

    Figure figure;
    FigureGeometry geometry;
    FigurePainter painter;
    FreePointDrag drag;
    TouchDrag touch;
    std::vector<TouchDrag::Finger> fingers; // reused from one touch event to the next
    int selected = -1;
};

namespace
{

QColor fromBgr(qint32 value)
{
    const auto v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

FigureView::FigureView(const FigureViewSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    ReadResult read = readFigure(m_settings.textedelafigure);
    if (auto* figure = std::get_if<Figure>(&read))
        m_model = std::make_unique<Model>(std::move(*figure));
    else
        m_error = std::get<ParseError>(read);

    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // for the hand over a point that can be dragged
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (m_model)
        m_model->fingers.reserve(10);
    setAccessibleName(QStringLiteral("Figure"));
}

FigureView::~FigureView() = default;

ViewMapping FigureView::mapping() const
{
    if (!m_model)
        return {};
    return ViewMapping(m_model->figure.frame, QSizeF(size()));
}

double FigureView::grabRadius() const
{
    return std::max(24.0, FigurePainter::metricsFor(QSizeF(size())).thickMark + 16);
}

bool FigureView::moveFreePoint(QStringView name, QPointF figurePosition)
{
    if (!m_model)
        return false;
    if (!m_model->geometry.moveFreePoint(m_model->figure.indexOf(name), figurePosition))
        return false;
    update();
    return true;
}

void FigureView::runMemorisedPosition()
{
    if (!m_model || !m_model->figure.memorisedPosition)
        return;
    m_model->drag.end();
    m_model->touch.cancel();
    m_model->geometry.runMemorisedPosition(*m_model->figure.memorisedPosition);
    update();
    if (m_model->selected >= 0)
        descriptionChanged();
}

std::optional<QPointF> FigureView::pointPosition(QStringView name) const
{
    if (!m_model)
        return std::nullopt;
    const int index = m_model->figure.indexOf(name);
    if (index < 0 || !m_model->figure.objects[index].isPoint())
        return std::nullopt;
    return m_model->geometry.position(index);
}

void FigureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fromBgr(m_settings.backcolor));
    if (!m_model) {
        paintError(painter);
        return;
    }
    const ViewMapping map = mapping();
    m_model->painter.paint(painter, QSizeF(size()), m_model->geometry, map);
    if (m_model->selected >= 0) {
        const QPointF at = map.toView(m_model->geometry.position(m_model->selected));
        if (std::isfinite(at.x()) && std::isfinite(at.y()))
            paintSelectionHalo(painter, at, FigurePainter::metricsFor(QSizeF(size())));
    }
    if (hasFocus() && m_keyboardFocus)
        paintFocusFrame(painter, QSizeF(size()));
}

void FigureView::paintError(QPainter& painter)
{
    painter.setPen(FigurePainter::defaultInk());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::clamp(height() / 16, 10, 28));
    painter.setFont(font);
    const QString text = QStringLiteral("La figure ne peut pas être affichée.\n") +
                         (m_error ? m_error->toString() : QString());
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text);
}

QRectF FigureView::dragBounds() const
{
    const double margin = FigurePainter::metricsFor(QSizeF(size())).thickMark;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

bool FigureView::pointerPress(QPointF position)
{
    // The click that activates the view may already catch a point: pupils press and drag at once.
    setFocus(Qt::MouseFocusReason);
    if (!m_model)
        return false;
    const ViewMapping map = mapping();
    const int caught =
        FreePointDrag::pointAt(m_model->figure, m_model->geometry, map, position, grabRadius());
    if (caught >= 0 && !m_model->touch.holds(caught)) {
        m_model->drag.begin(caught, position, m_model->geometry, map);
        setCursor(Qt::ClosedHandCursor);
    }
    return true;
}

void FigureView::pointerMove(QPointF position, bool buttonDown)
{
    if (!m_model)
        return;
    if (m_model->drag.isActive() && buttonDown) {
        m_model->drag.moveTo(position, dragBounds(), mapping(), m_model->geometry);
        update();
    } else {
        m_model->drag.end();
        updateCursor(position);
    }
}

void FigureView::pointerRelease(QPointF position)
{
    if (!m_model)
        return;
    const bool moved = m_model->drag.isActive() && m_model->drag.object() == m_model->selected;
    m_model->drag.end();
    updateCursor(position);
    if (moved)
        descriptionChanged();
}

void FigureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        QWidget::mousePressEvent(event);
        return;
    }
    if (!pointerPress(event->position())) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
}

void FigureView::mouseMoveEvent(QMouseEvent* event)
{
    pointerMove(event->position(), event->buttons() & Qt::LeftButton);
    event->accept();
}

void FigureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pointerRelease(event->position());
    event->accept();
}

// A pen drags as the mouse does, tip down as the left button; taken here, so that no mouse
// event made up from it comes after.
void FigureView::tabletEvent(QTabletEvent* event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
        if (event->button() == Qt::LeftButton)
            pointerPress(event->position());
        break;
    case QEvent::TabletMove:
        pointerMove(event->position(), event->buttons() & Qt::LeftButton);
        break;
    case QEvent::TabletRelease:
        if (event->button() == Qt::LeftButton)
            pointerRelease(event->position());
        break;
    default:
        break;
    }
    event->accept();
}

bool FigureView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return handleTouch(*static_cast<QTouchEvent*>(event));
    case QEvent::TouchCancel:
        if (m_model)
            m_model->touch.cancel();
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool FigureView::handleTouch(QTouchEvent& event)
{
    // Taken whole, so that Qt makes no mouse press of the first finger: each finger is its own.
    event.accept();
    if (event.type() == QEvent::TouchBegin)
        setFocus(Qt::MouseFocusReason);
    if (!m_model)
        return true;
    std::vector<TouchDrag::Finger>& fingers = m_model->fingers;
    fingers.clear();
    for (const QEventPoint& point : event.points()) {
        TouchDrag::State state = TouchDrag::State::Stationary;
        switch (point.state()) {
        case QEventPoint::Pressed:
            state = TouchDrag::State::Pressed;
            break;
        case QEventPoint::Updated:
            state = TouchDrag::State::Moved;
            break;
        case QEventPoint::Released:
            state = TouchDrag::State::Released;
            break;
        default:
            break;
        }
        fingers.push_back({point.id(), state, point.position()});
    }
    const bool selectedHeld = m_model->touch.holds(m_model->selected);
    // A point the mouse holds is held too: a finger on it does nothing.
    if (m_model->touch.handle(fingers, m_model->figure, m_model->geometry, mapping(), dragBounds(),
                              grabRadius(), m_model->drag.object()))
        update();
    if (selectedHeld && !m_model->touch.holds(m_model->selected))
        descriptionChanged();
    return true;
}

void FigureView::updateCursor(QPointF position)
{
    const bool overPoint = FreePointDrag::pointAt(m_model->figure, m_model->geometry, mapping(),
                                                  position, grabRadius()) >= 0;
    if (overPoint)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

// As desktops do, the frame shows for the keyboard: when the focus came by Tab, or once a key
// was pressed here; a click, or the focus the window gives at start, shows none.
void FigureView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_keyboardFocus = event->reason() == Qt::TabFocusReason ||
                      event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason;
    update();
}

void FigureView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

QString FigureView::selectedPoint() const
{
    return m_model && m_model->selected >= 0 ? m_model->figure.objects[m_model->selected].name
                                             : QString();
}

bool FigureView::selectPoint(QStringView name)
{
    if (!m_model)
        return false;
    const int object =
        name.size() == 1 ? KeyboardMove::pointForLetter(m_model->figure, name[0]) : -1;
    if (object < 0 && !name.isEmpty())
        return false;
    selectObject(object);
    return true;
}

void FigureView::selectObject(int object)
{
    if (m_model->selected == object)
        return;
    m_model->selected = object;
    update();
    descriptionChanged();
}

QString FigureView::description() const
{
    if (!m_model)
        return m_error ? m_error->toString() : QString();
    return describeFigure(m_model->figure, m_model->geometry, m_model->selected);
}

quint64 FigureView::computations() const
{
    return m_model ? m_model->geometry.computations() : 0;
}

QString FigureView::selectionInWords() const
{
    if (!m_model || m_model->selected < 0)
        return {};
    return describeSelection(m_model->figure, m_model->geometry, m_model->selected);
}

void FigureView::descriptionChanged()
{
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (!QAccessible::isActive() || !m_model || m_model->selected < 0)
        return;
    // The notice of the point selected, shown again so that a screen reader reads it out.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* notice =
            figure && figure->childCount() > 0 ? figure->child(0) : nullptr) {
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

bool FigureView::handleKeyboardMove(const QKeyEvent& event)
{
    using Arrow = KeyboardMove::Arrow;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (m_model->selected < 0)
            return false;
        selectObject(-1);
        return true;
    }
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z &&
        (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const int object =
            KeyboardMove::pointForLetter(m_model->figure, QChar(char16_t(event.key())));
        if (object < 0)
            return false;
        selectObject(object);
        return true;
    }
    Arrow arrow;
    switch (event.key()) {
    case Qt::Key_Left:
        arrow = Arrow::Left;
        break;
    case Qt::Key_Right:
        arrow = Arrow::Right;
        break;
    case Qt::Key_Up:
        arrow = Arrow::Up;
        break;
    case Qt::Key_Down:
        arrow = Arrow::Down;
        break;
    default:
        return false;
    }
    if (m_model->selected < 0 || m_model->touch.holds(m_model->selected) ||
        m_model->drag.object() == m_model->selected)
        return false;
    const auto precision = mods == Qt::ShiftModifier     ? KeyboardMove::Precision::Fine
                           : mods == Qt::ControlModifier ? KeyboardMove::Precision::Coarse
                           : mods == Qt::NoModifier      ? KeyboardMove::Precision::Normal
                                                         : std::optional<KeyboardMove::Precision>();
    if (!precision)
        return false;
    // The very path of a drag from the point to where the key sends it, clamped alike.
    const ViewMapping map = mapping();
    const QPointF from = m_model->geometry.position(m_model->selected);
    const QPointF at = map.toView(from);
    FreePointDrag drag;
    drag.begin(m_model->selected, at, m_model->geometry, map);
    drag.moveTo(map.toView(from + KeyboardMove::step(arrow, *precision)), dragBounds(), map,
                m_model->geometry);
    update();
    descriptionChanged();
    return true;
}

void FigureView::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboardFocus) {
        m_keyboardFocus = true;
        update();
    }
    // Qt gives the same key for r and R; Ctrl+R and the like are left to others.
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (m_model && m_model->figure.memorisedPosition && others == Qt::NoModifier &&
        event->key() == int(m_model->figure.memorisedPosition->key.unicode())) {
        runMemorisedPosition();
        if (m_model->drag.isActive() == false)
            unsetCursor();
        event->accept();
        return;
    }
    if (m_model && handleKeyboardMove(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
