#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

class QWidget;

// Key preview for one top-level window: sees every key release meant for the
// window before the control that has the focus, so no control can swallow
// it. Reports each real release of one key once, whatever the modifiers;
// releases made by auto-repeat are not reported.
//
// X11 marks an auto-repeated release only when the press that follows it has
// already come in, which under load it often has not; such a release and its
// press carry the same time. So a release counts only once kSettleMs have
// passed without a press of the same moment, or when a later press shows the
// key was really let go.
class KeyPreview : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSettleMs = 50;

  KeyPreview(QWidget* window, int key);
  ~KeyPreview() override;

 signals:
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void releaseSettled();

  QWidget* window_;
  int key_;
  QTimer settle_;
  std::optional<quint64> pendingRelease_;  // the event time of a release not yet reported
};
