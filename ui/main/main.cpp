// Solfex GS: the editor's main program.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "MainWindow.h"
#include "PlayerStrip.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Brannik"));
  QApplication::setApplicationName(QStringLiteral("Solfex GS"));
  QApplication::setWindowIcon(QIcon(QString::fromStdString(DataDir()) + QStringLiteral("icons/solfexgs.png")));
  QStringList files;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (!arg.startsWith('-')) files << QFileInfo(arg).absoluteFilePath();
  }
  TMainWindow window(files);
  TPlayerStrip player(window);  // goes before the window: the player reads its song
  window.ShowAsSaved();
  return app.exec();
}
