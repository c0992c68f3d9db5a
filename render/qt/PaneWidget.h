#pragma once

#include "render/Control.h"

#include <QPixmap>
#include <QWidget>

class FaceLibrary;
class PictureBox;

// Shows a picture box: its persistent image, drawn at the screen's own pixel density on every
// paint. A click is reported as clicked().
class PaneWidget final : public QWidget, private ControlObserver
{
    Q_OBJECT
public:
    PaneWidget(PictureBox& pane, FaceLibrary& faces, QWidget* parent);
    ~PaneWidget() override;

    // The text the pane shows, in reading order, for assistive technology.
    QString plainText() const;
    // A pane that acts as a button: it takes Space and Enter as a click.
    void setClickable(bool on) { m_clickable = on; }
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void geometryChanged() override;
    void appearanceChanged() override;
    void imageChanged() override;
    void focusRequested() override;
    QPixmap drawPicture();

    PictureBox& m_pane;
    FaceLibrary& m_faces;
    quint64 m_describedRevision = ~quint64(0);
    QString m_accessibleText;
    bool m_clickable = false;
};
