#include "window/EventLabel.h"
#include "window/ValueBox.h"
#include "window/frmMain.h"

frmMain::ChangeScope::ChangeScope(frmMain& window, commands::UndoHistory::Group group)
    : window_(window), records_(window.changeDepth_ == 0), group_(group) {
  if (records_) {
    before_ = window.record_;
    nameBefore_ = window.currentFileName_;
  }
  ++window_.changeDepth_;
}

frmMain::ChangeScope::ChangeScope(frmMain& window) : window_(window) { ++window_.changeDepth_; }

frmMain::ChangeScope::~ChangeScope() {
  --window_.changeDepth_;
  if (!records_) return;
  commands::SchemeChange change{before_, window_.record_, std::nullopt};
  if (nameBefore_ != window_.currentFileName_) {
    change.fileName = commands::SchemeChange::Names{nameBefore_, window_.currentFileName_};
  }
  window_.history_.add(change, group_);
}

void frmMain::Undo() {
  if (const auto state = history_.undo()) ShowState(*state);
}

void frmMain::Redo() {
  if (const auto state = history_.redo()) ShowState(*state);
}

// Shown as a loaded scheme is; the record is then put back byte for byte,
// since a flag byte above 1 shown on an unticked box is written back as 1.
void frmMain::ShowState(const commands::SchemeState& state) {
  const ChangeScope display = ChangeScope::display(*this);
  record_ = state.record;
  ShowScheme();
  record_ = state.record;
  if (state.fileName) ShowFileName(*state.fileName);
}

void frmMain::ShowFileName(const QString& name) {
  currentFileName_ = name;
  ShowDropLabels();
}

// A visit lasts from the keyboard coming to a box until it leaves for another
// control; the window going to the back and coming again is the same visit.
void frmMain::TrackVisits(ValueBox* box) {
  connect(box, &ValueBox::keyboardCame, this, [this, box] {
    if (visiting_ == box) return;
    ++visits_;
    visiting_ = box;
  });
  connect(box, &ValueBox::focusLeft, this, [this, box] {
    if (visiting_ == box) visiting_ = nullptr;
  });
}

commands::UndoHistory::Group frmMain::StepGroupOf(const ValueBox* box) const {
  return box == visiting_ ? visits_ : commands::UndoHistory::kOwnStep;
}
