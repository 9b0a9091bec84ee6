#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#ifndef Q_OS_WIN
#include <unistd.h>

#include <climits>
#endif

// Another program's window that drags the file named on its command line: a press on it
// starts the drag, as a file manager does.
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
    drag->exec(Qt::CopyAction);
  }

 private:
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
