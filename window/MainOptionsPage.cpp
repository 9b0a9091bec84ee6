// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/MainOptionsPage.h"

#include <QCheckBox>
#include <algorithm>
#include <string>
#include <tuple>

#include "commands/LandscapeObjects.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/FileNameLabel.h"
#include "window/LandscapeObjectsLabel.h"
#include "window/NumberText.h"
#include "window/PlainControls.h"
#include "window/TrackingFrame.h"
#include "window/TypingVisits.h"
#include "window/ValueBox.h"
#include "window/WidgetLook.h"

namespace {

using namespace controls;

QFont landscapeObjectsFont() {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setPointSizeF(9.75);
  return font;
}

// A row's label names its box; languages that set a space before the colon drop it too.
QString withoutColon(QString caption) {
  if (caption.endsWith(u':')) caption.chop(1);
  return caption.trimmed();
}

// The kinds of landscape objects as the scheme record names them, marked for translation;
// showLandscapeObjects() looks each up by the record's own words.
[[maybe_unused]] constexpr const char* kLandscapeKinds[] = {
    QT_TRANSLATE_NOOP("MainOptionsPage", "Nothing"),
    QT_TRANSLATE_NOOP("MainOptionsPage", "Landmines"),
    QT_TRANSLATE_NOOP("MainOptionsPage", "Barels"),
    QT_TRANSLATE_NOOP("MainOptionsPage", "Landmines and barels")};

QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

landscape::Button buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::NoButton:
      return landscape::Button::None;
    case Qt::LeftButton:
      return landscape::Button::Left;
    case Qt::RightButton:
      return landscape::Button::Right;
    default:
      return landscape::Button::Other;
  }
}

}  // namespace

MainOptionsPage::MainOptionsPage(commands::SchemeDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), visits_(document) {
  setObjectName(QStringLiteral("frMain1"));
  setAccessibleName(tr("Main options"));
  place(this, kPageLeft, kPageTop, kPageWidth, kPageHeight);

  buildFrames();
  buildFlagBoxes();
  buildLandscapeObjects();
  buildOptionRows();
  dropLabel_ = makePlain<EventLabel>(kLabel1, this);
  new FileNameLabel(dropLabel_, document_);

  ShowScheme();
  connect(&document_, &commands::SchemeDocument::recordChanged, this, &MainOptionsPage::ShowScheme);
  connect(&document_, &commands::SchemeDocument::optionChanged, this, &MainOptionsPage::showOption);
  layOutRows();
  buildTabOrder();
}

void MainOptionsPage::buildFrames() {
  for (std::size_t f = 0; f < kFrames.size(); ++f) {
    const FrameInfo& item = kFrames[f];
    QWidget* container =
        item.parent == kNoFrame ? static_cast<QWidget*>(this) : frames_[item.parent];
    auto* frame = new TrackingFrame(text(item.title), container);
    frame->setObjectName(indexed("Frame", static_cast<int>(f)));
    if (item.accessibleName) frame->setAccessibleName(text(item.accessibleName));
    place(frame, item.left, item.top, item.width, item.height);
    frame->setDividesOuterFrame(item.parent != kNoFrame);
    connect(frame, &TrackingFrame::backgroundMoved, this,
            [this] { ActivateOptionBox(std::nullopt); });
    frames_[f] = frame;
  }
}

void MainOptionsPage::buildFlagBoxes() {
  static_assert(kFlagBoxes.size() == commands::kFlagFields.size());
  for (std::size_t i = 0; i < kFlagBoxes.size(); ++i) {
    const FlagBox& item = kFlagBoxes[i];
    auto* box = new QCheckBox(text(item.caption), frames_[item.frame]);
    box->setObjectName(indexed("chk", static_cast<int>(i)));
    box->setToolTip(text(item.tooltip));
    place(box, item.left, item.top, item.width, kFlagBoxHeight);
    const modSchemes::Field field = commands::kFlagFields[i];
    // Clicks only: a box that shows a scheme writes nothing back.
    connect(box, &QCheckBox::clicked, this,
            [this, field](bool ticked) { document_.setOption(field, ticked ? 1 : 0); });
    flagBoxes_[i] = box;
  }
}

void MainOptionsPage::buildLandscapeObjects() {
  landscapeObjects_ = new LandscapeObjectsLabel(frames_[kLandminesFrame]);
  LandscapeObjectsLabel* label = landscapeObjects_;
  label->setObjectName(QStringLiteral("cmdLandmines"));
  label->setAccessibleName(tr("Landscape objects"));
  label->setToolTip(tr("Use LMB, RMB and SHIFT combinations"));
  label->setFont(landscapeObjectsFont());
  place(label, kLandminesLeft, kLandminesTop, kLandminesWidth, kLandminesHeight);
  connect(label, &LandscapeObjectsLabel::released, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            const bool modifier =
                (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
            document_.clickLandscapeObjects(buttonOf(button), modifier);
          });
  connect(label, &LandscapeObjectsLabel::keyPressed, this, &MainOptionsPage::landscapeObjectsKey);
}

void MainOptionsPage::buildOptionRows() {
  for (std::size_t i = 0; i < kOptionRows.size(); ++i) {
    const OptionRow& item = kOptionRows[i];
    const int index = static_cast<int>(i);
    QWidget* frame = frames_[item.frame];
    auto* label = new EventLabel(frame);
    label->setObjectName(indexed("lbl", index));
    label->setText(text(item.caption));
    place(label, item.labelLeft, item.top, item.boxLeft - item.labelLeft, kOptionBoxHeight);
    auto* box = new ValueBox(ValueBox::Press::SelectsAll, this, frame);
    box->setObjectName(indexed("txt", index));
    box->setToolTip(text(item.tooltip));
    box->setAccessibleName(withoutColon(text(item.caption)));
    place(box, item.boxLeft, item.top, kOptionBoxWidth, kOptionBoxHeight);
    label->setBuddy(box);
    box->setLabelledBy(label);
    connect(label, &EventLabel::moved, this, [this, index] { ActivateOptionBox(index); });
    connect(box, &QLineEdit::textEdited, this, [this, index] { optionBoxEdited(index); });
    optionLabels_[i] = label;
    optionBoxes_[i] = box;
  }
  // The inner frame of "Common settings" lies over the ends of its neighbours.
  frames_[kInnerFrame]->raise();
}

void MainOptionsPage::layOutRows() {
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    ValueBox* box = optionBoxes_[i];
    EventLabel* label = optionLabels_[i];
    box->setFrame(false);
    look::apply(box, look::showThrough, look::keepTextColourWhenDisabled);
    box->setActive(false);
    box->move(box->x(), label->y());
    look::setUnderline(box, true);
    label->resize(box->x() + box->width() - label->x(), label->height());
  }
  for (QCheckBox* box : flagBoxes_) box->setFocusPolicy(Qt::ClickFocus);
}

// Sorted once, by where the controls ended up.
void MainOptionsPage::buildTabOrder() {
  const auto readingOrder = [this](std::vector<QWidget*> widgets) {
    const auto key = [this](const QWidget* w) {
      const QPoint at = w->mapTo(this, QPoint(0, 0));
      return std::tuple(groupOf(w), at.x(), at.y());
    };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&key](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return widgets;
  };
  const std::vector<QWidget*> options = readingOrder({optionBoxes_.begin(), optionBoxes_.end()});
  const std::vector<QWidget*> flags = readingOrder({flagBoxes_.begin(), flagBoxes_.end()});
  tabOrder_ = options;
  tabOrder_.insert(tabOrder_.end(), flags.begin(), flags.end());
  tabOrder_.push_back(landscapeObjects_);
}

// The group of settings a control lies in: the frames on the page, the inner frame of
// "Common settings" counted with it.
int MainOptionsPage::groupOf(const QWidget* widget) const {
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    if (frames_[f]->isAncestorOf(widget)) return f == kInnerFrame ? 0 : static_cast<int>(f);
  }
  return static_cast<int>(frames_.size());
}

void MainOptionsPage::ShowScheme() {
  const modSchemes::SchemeRecord& record = document_.record();
  for (int i : kFlagShowOrder) {
    flagBoxes_[i]->setChecked(record[commands::kFlagFields[i]] != 0);
  }
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    optionBoxes_[i]->showValue(record[kOptionRows[i].field]);
  }
  showLandscapeObjects();
}

void MainOptionsPage::showOption(modSchemes::Field field) {
  const std::uint8_t value = document_.record()[field];
  if (field == modSchemes::Field::LandscapeObjects) showLandscapeObjects();
  for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
    if (commands::kFlagFields[i] == field) flagBoxes_[i]->setChecked(value != 0);
  }
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    if (kOptionRows[i].field == field) optionBoxes_[i]->showValue(value);
  }
}

void MainOptionsPage::showLandscapeObjects() {
  const std::uint8_t byte = document_.record()[modSchemes::Field::LandscapeObjects];
  flagBoxes_[kFakeMinesBox]->setEnabled(landscape::hasLandmines(byte));
  // The record's own text ("250 / Landmines and barels") with its kind in the user's language.
  QString text = QString::fromStdString(modSchemes::landscapeText(byte));
  const std::string kind(
      modSchemes::landscapeKindText(modSchemes::landscapeKind(modSchemes::clampLandscape(byte))));
  text.replace(text.size() - static_cast<qsizetype>(kind.size()),
               static_cast<qsizetype>(kind.size()), tr(kind.c_str()));
  landscapeObjects_->setText(text);
  // Its name says what it is; a screen reader finds what it holds here.
  landscapeObjects_->setAccessibleDescription(text);
}

void MainOptionsPage::ActivateOptionBox(std::optional<int> index) {
  if (index == activeOption_) return;
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    if (index == static_cast<int>(i)) continue;
    ValueBox* box = optionBoxes_[i];
    // The pointer takes the row away from a box that has the keyboard: the keyboard goes where
    // a box that loses it sends it.
    if (box->isActive() && box->hasFocus()) sendKeyboardHome();
    box->setActive(false);
  }
  if (index) optionBoxes_[*index]->setActive(true);
  activeOption_ = index;
}

void MainOptionsPage::optionBoxEdited(int index) {
  ValueBox* box = optionBoxes_[index];
  const int value = numbertext::mainOptionValue(box->number());
  box->showValue(value);
  document_.setOption(kOptionRows[index].field, static_cast<std::uint8_t>(value),
                      visits_.groupOf(box));
}

void MainOptionsPage::keyboardCame(ValueBox* box, Qt::FocusReason reason) {
  visits_.keyboardCame(box);
  if (isKeyboardWalk(reason)) ActivateOptionBox(rowOf(box));
}

void MainOptionsPage::keyboardLeft(ValueBox* box, Qt::FocusReason reason) {
  visits_.keyboardLeft(box);
  // A page switch leaves the active row alone.
  if (!isVisible()) return;
  if (!isKeyboardWalk(reason)) {
    sendKeyboardHome();
  } else if (activeOption_ == rowOf(box)) {
    ActivateOptionBox(std::nullopt);
  }
}

int MainOptionsPage::rowOf(const ValueBox* box) const {
  return static_cast<int>(std::find(optionBoxes_.begin(), optionBoxes_.end(), box) -
                          optionBoxes_.begin());
}

void MainOptionsPage::sendKeyboardHome() {
  if (home_ && home_->isVisible()) home_->setFocus(Qt::OtherFocusReason);
}

// The keyboard's way to the clicks: Right and + raise the amount as the left button does,
// Left and - lower it as the right one does, Space steps the kind as a click with a modifier
// does.
void MainOptionsPage::landscapeObjectsKey(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
      document_.clickLandscapeObjects(landscape::Button::Left, false);
      break;
    case Qt::Key_Left:
    case Qt::Key_Minus:
      document_.clickLandscapeObjects(landscape::Button::Right, false);
      break;
    case Qt::Key_Space:
      document_.clickLandscapeObjects(landscape::Button::Left, true);
      break;
    default:
      break;
  }
}
