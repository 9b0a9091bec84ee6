// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

#ifndef Q_OS_WIN
#include <unistd.h>

#include <climits>
#endif

// Another program's window that drags the file named on its command line: a press on it
// starts the drag, as a file manager does. It tells on stdout how the drag goes, one line a
// step ("dragging", "accepted", "dropped"), so that a script waits for each step.
class DragSource : public QLabel {
 public:
  explicit DragSource(QUrl link) : QLabel(QStringLiteral("drag me")), link_(std::move(link)) {
    setWindowTitle(QStringLiteral("Zarvel drag source"));
    setFixedSize(200, 100);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    data->setUrls({link_});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this,
            [](Qt::DropAction action) { tell(action == Qt::CopyAction ? "accepted" : "refused"); });
    tell("dragging");
    const Qt::DropAction done = drag->exec(Qt::CopyAction);
    tell(done == Qt::CopyAction ? "dropped" : "cancelled");
  }

 private:
  static void tell(const char* step) {
    std::printf("%s\n", step);
    std::fflush(stdout);
  }

  QUrl link_;
};

// The link as a Linux file manager makes it, from the name's own bytes: a name that is
// not UTF-8 keeps them (QUrl::fromLocalFile would first turn it into text and lose them).
QUrl linkTo(const char* path) {
#ifdef Q_OS_WIN
  Q_UNUSED(path);
  return QUrl::fromLocalFile(QCoreApplication::arguments().at(1));
#else
  QByteArray absolute(path);
  if (!absolute.startsWith('/')) {
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder) == nullptr) return {};
    absolute.prepend(QByteArray(folder) + '/');
  }
  return QUrl::fromEncoded("file://" + absolute.toPercentEncoding("/"));
#endif
}

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) return 2;
  DragSource source(linkTo(argv[1]));
  source.move(0, 0);
  source.show();
  return application.exec();
}
