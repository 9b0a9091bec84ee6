#pragma once

#include <QGroupBox>

// A group frame that reports the pointer moving over its own background, not
// over a control inside it.
class TrackingFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit TrackingFrame(const QString& title, QWidget* parent = nullptr);

 signals:
  void backgroundMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
