// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "platform/Shell.h"
#include "resources/ZarvelResources.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/FocusRing.h"
#include "window/IndicatorStyle.h"
#include "window/TrackingFrame.h"
#include "window/Twips.h"
#include "window/ValueBox.h"
#include "window/WeaponGrid.h"
#include "window/WidgetLook.h"

namespace {

using namespace controls;

QFont landminesFont() {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setPointSizeF(9.75);
  return font;
}

void place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twips::rect(left, top, width, height));
}

QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Buttons show "&&" as "&" themselves; a label has no mnemonic to escape.
QString labelText(const char* caption) {
  return QString::fromUtf8(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString weaponPicture(int slot) { return QStringLiteral(":/weapons/%1.bmp").arg(slot); }

QString weaponName(int slot) {
  const std::string_view name = modSchemes::slotName(slot);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// The program's own faces: Windows has a bitmap "MS Sans Serif" that would not scale, and
// other systems may have neither classic face.
QFont windowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8.25);
  return font;
}

WindowStart lookAtGameFolder(const platform::SchemePaths& paths) {
  WindowStart start;
  start.schemesFolderFound = platform::PathFileExists(paths.schemesFolder);
  for (std::size_t i = 0; i < commands::kLaunchers.size(); ++i) {
    start.launcherFound[i] = platform::PathFileExists(paths.*commands::kLaunchers[i].path);
  }
  return start;
}

frmMain::frmMain(commands::SchemeDocument& document, const WindowServices& services,
                 const WindowStart& start, QWidget* parent)
    : QWidget(parent), document_(document), services_(services) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(windowFont());
  setFixedSize(twips::toPixels(kWindowWidth), twips::toPixels(kWindowHeight));
  setWindowIcon(QIcon(QPixmap::fromImage(zarvelPicture(QStringLiteral(":/icon/zarvel.png")))));
  setAcceptDrops(true);

  mainPage_ = new QWidget(this);
  weaponsPage_ = new QWidget(this);
  for (QWidget* page : {mainPage_, weaponsPage_}) {
    place(page, kPageLeft, kPageTop, kPageWidth, kPageHeight);
  }
  mainPage_->setObjectName(QStringLiteral("frMain1"));
  mainPage_->setAccessibleName(QStringLiteral("Main options"));
  weaponsPage_->setObjectName(QStringLiteral("frMain2"));
  weaponsPage_->setAccessibleName(QStringLiteral("Weapons"));
  weaponsPage_->hide();

  buildMainOptions();
  buildWeaponsPage();
  buildPlainControls();
  buildCommands();

  auto* marks = new IndicatorStyle(this);
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
      button->setStyle(marks);
    }
  }
  disableWhatIsMissing(start);

  ShowScheme();
  observeDocument();
  SetUpWindow();

  new FocusRing(this);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void frmMain::buildPlainControls() {
  for (std::size_t row = 0; row < kPlainControls.size(); ++row) {
    const PlainControl& item = kPlainControls[row];
    QWidget* container = item.place == Place::Window     ? static_cast<QWidget*>(this)
                         : item.place == Place::MainPage ? mainPage_
                                                         : weaponsPage_;
    const QString caption = QString::fromUtf8(item.caption);
    QWidget* widget = nullptr;
    switch (item.kind) {
      case Kind::Button:
        widget = new QPushButton(caption, container);
        break;
      case Kind::CheckBox: {
        auto* box = new QCheckBox(caption, container);
        box->setChecked(item.flags & kTicked);
        widget = box;
        break;
      }
      case Kind::OptionButton: {
        auto* option = new QRadioButton(caption, container);
        option->setChecked(item.flags & kTicked);
        connect(option, &QRadioButton::toggled, this, &frmMain::switchPage);
        widget = option;
        break;
      }
      case Kind::Label: {
        auto* label = new EventLabel(container);
        label->setTextFormat(Qt::PlainText);
        label->setText(labelText(item.caption));
        widget = label;
        break;
      }
    }
    widget->setObjectName(QString::fromUtf8(item.name));
    if (item.tooltip) widget->setToolTip(QString::fromUtf8(item.tooltip));
    if (item.flags & kBold) look::setBold(widget);
    if (item.flags & kGreyText) look::paintGreyCaption(widget);
    if (item.flags & kDisabled) widget->setEnabled(false);
    if (item.flags & kHidden) widget->hide();
    place(widget, item.left, item.top, item.width, item.height);
    if (item.flags & kSizedToText) widget->adjustSize();
    plainControls_[row] = widget;
  }
  dropLabels_ = {plain<EventLabel>(kLabel1), plain<EventLabel>(kLabel2)};
  dropHint_ = dropLabels_[0]->text();
  dropTips_ = {dropLabels_[0]->toolTip(), dropLabels_[1]->toolTip()};
  connect(plain<QPushButton>(kResetWeapons), &QPushButton::clicked, this, &frmMain::resetWeapons);
}

void frmMain::buildMainOptions() {
  for (std::size_t f = 0; f < kFrames.size(); ++f) {
    const FrameInfo& item = kFrames[f];
    QWidget* container = item.parent == kNoFrame ? mainPage_ : frames_[item.parent];
    auto* frame = new TrackingFrame(QString::fromUtf8(item.title), container);
    frame->setObjectName(indexed("Frame", static_cast<int>(f)));
    if (item.accessibleName) frame->setAccessibleName(QString::fromUtf8(item.accessibleName));
    place(frame, item.left, item.top, item.width, item.height);
    frame->setDividesOuterFrame(item.parent != kNoFrame);
    connect(frame, &TrackingFrame::backgroundMoved, this,
            [this] { ActivateOptionBox(std::nullopt); });
    frames_[f] = frame;
  }

  for (std::size_t i = 0; i < kFlagBoxes.size(); ++i) {
    const FlagBox& item = kFlagBoxes[i];
    auto* box = new QCheckBox(QString::fromUtf8(item.caption), frames_[item.frame]);
    box->setObjectName(indexed("chk", static_cast<int>(i)));
    box->setToolTip(QString::fromUtf8(item.tooltip));
    place(box, item.left, item.top, item.width, kFlagBoxHeight);
    const modSchemes::Field field = item.field;
    // Clicks only: a box that shows a scheme writes nothing back.
    connect(box, &QCheckBox::clicked, this,
            [this, field](bool ticked) { document_.setOption(field, ticked ? 1 : 0); });
    flagBoxes_[i] = box;
  }

  landmines_ = new EventLabel(frames_[kLandminesFrame]);
  landmines_->setObjectName(QStringLiteral("cmdLandmines"));
  landmines_->setAccessibleName(QStringLiteral("Landscape objects"));
  landmines_->setToolTip(QStringLiteral("Use LMB, RMB and SHIFT combinations"));
  landmines_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  landmines_->setAlignment(Qt::AlignCenter);
  landmines_->setTextFormat(Qt::PlainText);
  landmines_->setFont(landminesFont());
  place(landmines_, kLandminesLeft, kLandminesTop, kLandminesWidth, kLandminesHeight);
  connect(landmines_, &EventLabel::released, this, &frmMain::landminesReleased);
  landmines_->setFocusPolicy(Qt::TabFocus);
  connect(landmines_, &EventLabel::keyPressed, this, &frmMain::landminesKey);

  for (std::size_t i = 0; i < kOptionRows.size(); ++i) {
    const OptionRow& item = kOptionRows[i];
    const int index = static_cast<int>(i);
    QWidget* frame = frames_[item.frame];
    auto* label = new EventLabel(frame);
    label->setObjectName(indexed("lbl", index));
    label->setText(QString::fromUtf8(item.caption));
    place(label, item.labelLeft, item.top, item.boxLeft - item.labelLeft, kOptionBoxHeight);
    auto* box = new ValueBox(ValueBox::Press::SelectsAll, frame);
    box->setObjectName(indexed("txt", index));
    box->setToolTip(QString::fromUtf8(item.tooltip));
    box->setAccessibleName(QString::fromUtf8(item.caption).chopped(1));
    place(box, item.boxLeft, item.top, kOptionBoxWidth, kOptionBoxHeight);
    connect(label, &EventLabel::moved, this, [this, index] { ActivateOptionBox(index); });
    connect(box, &QLineEdit::textEdited, this, [this, index] { optionBoxEdited(index); });
    trackVisits(box);
    label->setBuddy(box);
    connect(box, &ValueBox::focusLeft, this, [this] {
      // A key that moves the keyboard on sends it where the key says. Not while its page is
      // being hidden either: focus cannot rest on a hidden button.
      if (walking_) return;
      QWidget* randomize = plain(kRandomize);
      if (randomize->isVisible()) randomize->setFocus(Qt::OtherFocusReason);
    });
    optionLabels_[i] = label;
    optionBoxes_[i] = box;
  }
  // The inner frame of "Common settings" lies over the ends of its neighbours.
  frames_[kInnerFrame]->raise();
}

void frmMain::buildWeaponsPage() {
  weapongrid::forEachWeaponSlot([this](int s) {
    WeaponRow& row = weapons_[s];
    const QString weapon = weaponName(s);
    row.picture = new EventLabel(weaponsPage_);
    row.picture->setObjectName(indexed("weapon", s));
    row.picture->setAccessibleName(weapon);
    row.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(row.picture, &EventLabel::moved, this, [this, s] { ActivateWeaponRow(s); });
    for (std::size_t k = 0; k < row.boxes.size(); ++k) {
      const int column = static_cast<int>(k);
      auto* box = new ValueBox(ValueBox::Press::SelectsAll, weaponsPage_);
      box->setObjectName(QStringLiteral("txtB%1(%2)").arg(column + 1).arg(s));
      box->setAccessibleName(weapon + u' ' + QLatin1String(kWeaponColumns[k].what));
      connect(box, &QLineEdit::textEdited, this, [this, s, column] { weaponBoxEdited(s, column); });
      trackVisits(box);
      row.boxes[k] = box;
    }
  });

  for (std::size_t k = 0; k < editAll_.size(); ++k) {
    const int column = static_cast<int>(k);
    auto* box = new ValueBox(ValueBox::Press::KeepsCaret, weaponsPage_);
    box->setObjectName(indexed("txtBall", column + 1));
    box->setText(QStringLiteral("0"));
    box->setToolTip(QStringLiteral("Edit all"));
    box->setAccessibleName(QStringLiteral("Edit all ") + QLatin1String(kWeaponColumns[k].what));
    look::setUnderline(box, true);
    look::apply(box, look::paintLikeButtonFace, look::holdTextColours);
    place(box, kEditAllLefts[k], kEditAllTop, kEditAllWidth, kEditAllHeight);
    connect(box, &QLineEdit::textEdited, this, [this, column] { editAllEdited(column); });
    trackVisits(box);
    editAll_[k] = box;
  }
}

void frmMain::disableWhatIsMissing(const WindowStart& start) {
  if (!start.schemesFolderFound) {
    for (const std::size_t row : {kSaveRandom, kAuto, kSave}) plain(row)->setEnabled(false);
  }
  for (std::size_t i = 0; i < commands::kLaunchers.size(); ++i) {
    if (!start.launcherFound[i])
      plain(plainIndex(commands::kLaunchers[i].button))->setEnabled(false);
  }
}

void frmMain::SetUpWindow() {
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

  // Every picture has the same size; its first one sets the grid.
  const QSize first = zarvelPictureSize(weaponPicture(1));
  const QSize picture = first.isValid() ? first : QSize(30, 30);
  for (const weapongrid::Row& layout : weapongrid::layout(picture.width() * twips::kPerPixel,
                                                          picture.height() * twips::kPerPixel)) {
    WeaponRow& row = weapons_[layout.slot];
    const weapongrid::Rect& area = layout.picture;
    place(row.picture, area.left, area.top, area.width, area.height);
    for (std::size_t k = 0; k < row.boxes.size(); ++k) {
      ValueBox* box = row.boxes[k];
      const weapongrid::Rect& r = layout.boxes[k];
      place(box, r.left, r.top, r.width, r.height);
      box->setFrame(false);
      box->setActive(false);
      box->setToolTip(QString::fromUtf8(kWeaponColumns[k].tooltip));
    }
  }
  // The grid's boxes take their looks from their page, which they share then, palette and
  // all; the edit-all boxes hold their own.
  look::apply(weaponsPage_, look::showThrough, look::paintBlackText,
              look::keepTextColourWhenDisabled);
  weapongrid::forEachWeaponSlot([this](int s) { weapons_[s].picture->setToolTip(weaponName(s)); });
}

void frmMain::showWeaponPictures() {
  if (!weapons_[1].picture->pixmap().isNull()) return;
  weapongrid::forEachWeaponSlot([this](int s) {
    weapons_[s].picture->setPixmap(QPixmap::fromImage(zarvelPicture(weaponPicture(s))));
  });
}

void frmMain::switchPage() {
  const bool mainOptions = plain<QRadioButton>(kMainOptions)->isChecked();
  // Decoded when first wanted: the window opens on the main options.
  if (!mainOptions) showWeaponPictures();
  mainPage_->setVisible(mainOptions);
  weaponsPage_->setVisible(!mainOptions);
}
