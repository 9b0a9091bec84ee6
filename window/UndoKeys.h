#pragma once

#include <QObject>

class QWidget;

// The window's undo and redo keys: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z
// redo. They are taken before the control that has the focus sees them, so a
// value box runs the window's undo, not its own.
class UndoKeys : public QObject {
  Q_OBJECT
 public:
  explicit UndoKeys(QWidget* window);
  ~UndoKeys() override;

 signals:
  void undo();
  void redo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
};
