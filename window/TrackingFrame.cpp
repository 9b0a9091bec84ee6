#include "TrackingFrame.h"

#include <QMouseEvent>

TrackingFrame::TrackingFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setMouseTracking(true);
}

void TrackingFrame::mouseMoveEvent(QMouseEvent* event) {
  // Moves that a child let pass arrive here too; only the background counts.
  event->accept();
  if (childAt(event->position().toPoint()) == nullptr) emit backgroundMoved();
}
