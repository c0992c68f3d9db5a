/*
 * Shows a parsed figure and turns mouse and key events into moves of its free points. The
 * constructor keeps either a model or a read error, and the handlers test the model before they
 * use it. A left press near a free point begins a drag, moves with the button held pass the
 * pointer to that drag, which changes the geometry, and update() then asks for a repaint from that
 * same geometry. Hit tests and drags work in view pixels through mapping(), computed afresh from
 * the shown part of the view, so they follow a resize.
 */
#include "figure/FigureView.h"

#include "figure/FigureGeometry.h"
#include "figure/FigurePainter.h"
#include "figure/FigureReader.h"
#include "figure/FreePointDrag.h"
#include "figure/ShownPart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

struct FigureView::Model {
    // Geometry and painter are built from the member, not from the argument already moved from, so
    // figure must stay declared before them: members are initialised in declaration order.
    explicit Model(Figure read) : figure(std::move(read)), geometry(figure), painter(figure) {}

    Figure figure;
    FigureGeometry geometry;
    FigurePainter painter;
    FreePointDrag drag;
};

namespace
{

// The low byte is red: 15793151 is 0xF0FBFF, which gives red 255, green 251 and blue 240. The top
// byte is ignored.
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

    // Qt no longer clears the background before a paint, so paintEvent() must fill the whole
    // rectangle itself, even when it only shows an error.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // for the hand over a point that can be dragged
    setAccessibleName(QStringLiteral("Figure"));
    new ShownPartWatch(*this);
}

// Defined where Model is complete, since unique_ptr needs the full type to delete it.
FigureView::~FigureView() = default;

ViewMapping FigureView::mapping() const
{
    if (!m_model)
        return {};
    // Fitted to what the window shows of the view, so that every point starts in reach.
    return ViewMapping(m_model->figure.frame, shownPart(*this));
}

double FigureView::grabRadius() const
{
    // A thick mark of 5 gives the floor of 24; one of 12 gives 28.
    return std::max(24.0, FigurePainter::metricsFor(shownPart(*this).size()).thickMark + 16);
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
    // Without this, the next mouse move with the button still down would pull the point back to
    // the pointer.
    m_model->drag.end();
    m_model->geometry.runMemorisedPosition(*m_model->figure.memorisedPosition);
    update();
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
    // The figure is drawn for the part of the view the window shows, as if it were the view.
    const QRectF shown = shownPart(*this);
    // The painter's origin carries the offset of the shown part, so the mapping below starts at
    // (0, 0); mapping() already includes that offset and would count it twice here.
    painter.translate(shown.topLeft());
    m_model->painter.paint(painter, shown.size(), m_model->geometry,
                           ViewMapping(m_model->figure.frame, QRectF(QPointF(), shown.size())));
}

void FigureView::paintError(QPainter& painter)
{
    painter.setPen(FigurePainter::defaultInk());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A height of 320 gives 20 pixels, while 100 is raised to 10 and 800 is cut to 28.
    font.setPixelSize(std::clamp(height() / 16, 10, 28));
    painter.setFont(font);
    const QString text = QStringLiteral("La figure ne peut pas être affichée.\n") +
                         (m_error ? m_error->toString() : QString());
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void FigureView::mousePressEvent(QMouseEvent* event)
{
    // The click that activates the view may already catch a point: pupils press and drag at once.
    setFocus(Qt::MouseFocusReason);
    if (!m_model || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const ViewMapping map = mapping();
    const int caught = FreePointDrag::pointAt(m_model->figure, m_model->geometry, map,
                                              event->position(), grabRadius());
    if (caught >= 0) {
        m_model->drag.begin(caught, event->position(), m_model->geometry, map);
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void FigureView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    // If a drag is active but the left button is no longer held, the other branch ends it, so a
    // lost release cannot leave the point stuck to the pointer.
    if (m_model->drag.isActive() && (event->buttons() & Qt::LeftButton)) {
        // Keep the whole thick mark inside, so the point can always be caught again.
        const QRectF shown = shownPart(*this);
        const double margin = FigurePainter::metricsFor(shown.size()).thickMark;
        const QRectF bounds = shown.adjusted(margin, margin, -margin, -margin);
        m_model->drag.moveTo(event->position(), bounds, mapping(), m_model->geometry);
        update();
    } else {
        m_model->drag.end();
        updateCursor(event->position());
    }
    event->accept();
}

void FigureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_model && event->button() == Qt::LeftButton) {
        m_model->drag.end();
        updateCursor(event->position());
    }
    event->accept();
}

// Needs a model: it dereferences m_model untested, so callers check it first.
void FigureView::updateCursor(QPointF position)
{
    const bool overPoint = FreePointDrag::pointAt(m_model->figure, m_model->geometry, mapping(),
                                                  position, grabRadius()) >= 0;
    if (overPoint)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void FigureView::keyPressEvent(QKeyEvent* event)
{
    // Qt gives the same key for r and R; Ctrl+R and the like are left to others.
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Qt's key codes for A to Z equal the upper-case character codes, so a stored 'R' (0x52)
    // matches Qt::Key_R.
    if (m_model && m_model->figure.memorisedPosition && others == Qt::NoModifier &&
        event->key() == int(m_model->figure.memorisedPosition->key.unicode())) {
        runMemorisedPosition();
        if (m_model->drag.isActive() == false)
            unsetCursor();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
