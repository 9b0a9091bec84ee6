#pragma once

#include <QObject>

class QWidget;

// Key preview for one top-level window: sees every key release meant for the
// window before the control that has the focus, so no control can swallow
// it. Reports each release of one key once, whatever the modifiers; releases
// made by auto-repeat are not reported.
class KeyPreview : public QObject {
  Q_OBJECT
 public:
  KeyPreview(QWidget* window, int key);
  ~KeyPreview() override;

 signals:
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  int key_;
};
