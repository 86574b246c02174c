// Placeholder: to be written.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle("Zantle");
  w.show();
  return app.exec();
}
