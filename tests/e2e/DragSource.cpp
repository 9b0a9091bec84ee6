#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

// Another program's window that drags the file named on its command line: a press on it
// starts the drag, as a file manager does.
class DragSource : public QLabel {
 public:
  explicit DragSource(QString path) : QLabel(QStringLiteral("drag me")), path_(std::move(path)) {
    setWindowTitle(QStringLiteral("Zarvel drag source"));
    setFixedSize(200, 100);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path_)});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
  }

 private:
  QString path_;
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (application.arguments().size() != 2) return 2;
  DragSource source(application.arguments().at(1));
  source.move(0, 0);
  source.show();
  return application.exec();
}
