// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "commands/SchemeDocument.h"
#include "core/SchemeRecord.h"
#include "window/TypingVisits.h"
#include "window/ValueBoxOwner.h"

class EventLabel;
class LandscapeObjectsLabel;
class QCheckBox;
class TrackingFrame;
class ValueBox;

// The "Main options" page, frMain1: the 17 option rows lbl(i) and txt(i), the 18 check boxes
// chk(i) in their frames, the landscape objects and the drop label. It shows the document and
// hands every edit made on it to the document. Only the row under the pointer, or reached by
// the keyboard, takes typing.
class MainOptionsPage : public QWidget, private ValueBoxOwner {
  Q_OBJECT
 public:
  MainOptionsPage(commands::SchemeDocument& document, QWidget* parent);

  // Its controls for the keyboard, in reading order: the option boxes, then the check boxes,
  // group after group, each column of a group from top to bottom; then the landscape objects.
  const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }
  EventLabel* dropLabel() const { return dropLabel_; }
  // Where the keyboard goes when an option box gives it up: "Randomize".
  void setKeyboardHome(QWidget* home) { home_ = home; }

 private:
  // The row follows the keyboard; any other way the keyboard leaves a box, it goes home.
  void keyboardCame(ValueBox* box, Qt::FocusReason reason) override;
  void keyboardLeft(ValueBox* box, Qt::FocusReason reason) override;
  bool keyPressed(ValueBox*, const QKeyEvent&) override { return false; }
  int rowOf(const ValueBox* box) const;

  void buildFrames();
  void buildFlagBoxes();
  void buildLandscapeObjects();
  void buildOptionRows();
  // The run-time look: flat, inactive boxes on the line of their labels.
  void layOutRows();
  void buildTabOrder();
  int groupOf(const QWidget* widget) const;

  void ShowScheme();
  void showOption(modSchemes::Field field);
  void showLandscapeObjects();

  void ActivateOptionBox(std::optional<int> index);
  void optionBoxEdited(int index);
  void sendKeyboardHome();
  void landscapeObjectsKey(int key);

  commands::SchemeDocument& document_;
  TypingVisits visits_;
  QPointer<QWidget> home_;

  std::array<TrackingFrame*, 6> frames_{};
  std::array<EventLabel*, 17> optionLabels_{};
  std::array<ValueBox*, 17> optionBoxes_{};
  std::array<QCheckBox*, 18> flagBoxes_{};
  LandscapeObjectsLabel* landscapeObjects_ = nullptr;
  EventLabel* dropLabel_ = nullptr;
  std::vector<QWidget*> tabOrder_;

  std::optional<int> activeOption_;
};
