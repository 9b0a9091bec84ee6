// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/ValueBoxAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionFrame>

#include "window/ValueBox.h"

namespace {

class ValueBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueBoxAccessible(ValueBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->text();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value)
      box()->setText(text);
    else
      QAccessibleWidget::setText(t, text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    state.focusable = true;
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    QWidget* label = box()->labelledBy();
    if (!(match & QAccessible::Label) || label == nullptr) return found;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    for (const auto& relation : found) {
      if (relation.first == face) return found;  // the buddy is the label already
    }
    found.append({face, QAccessible::Label});
    return found;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text, read as a screen reader reads any line edit.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !box()->hasSelectedText()) return;
    *start = box()->selectionStart();
    *end = *start + static_cast<int>(box()->selectedText().size());
  }
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) box()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) box()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(box()->text().size()); }
  QRect characterRect(int offset) const override {
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size()) return {};
    QStyleOptionFrame option;
    option.initFrom(box());
    const QRect contents =
        box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
    const QFontMetrics metrics = box()->fontMetrics();
    // The text stands in the middle of the box.
    const int left = contents.left() + (contents.width() - metrics.horizontalAdvance(text)) / 2 +
                     metrics.horizontalAdvance(text.left(offset));
    const QRect character(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                          contents.height());
    return QRect(box()->mapToGlobal(character.topLeft()), character.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  ValueBox* box() const { return static_cast<ValueBox*>(widget()); }
};

QAccessibleInterface* valueBoxFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("ValueBox") && object != nullptr && object->isWidgetType()) {
    return new ValueBoxAccessible(static_cast<ValueBox*>(object));
  }
  return nullptr;
}

}  // namespace

void installValueBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(valueBoxFactory);
    return true;
  }();
  (void)installed;
}
