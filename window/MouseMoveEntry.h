#pragma once

#include <QObject>

class QWidget;

// A control's mouse-move entry: the pointer moving over the control, with or
// without a button held, reported with the held buttons as one number (left
// 1, right 2, middle 4, added up). Real moves therefore bring 0 to 7; the
// program's own callers of such an entry use other numbers as commands.
class MouseMoveEntry : public QObject {
  Q_OBJECT
 public:
  explicit MouseMoveEntry(QWidget* control);

 signals:
  void moved(int button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
