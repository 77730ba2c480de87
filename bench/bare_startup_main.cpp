// The bare program of the start-up case: a main window with a splitter, the
// bare entry tree of the folder and an editor. Arguments: folder width height.
#include "bench/bare_tree.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>

#include <cstdlib>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) return 2;
  QMainWindow window;
  auto* splitter = new QSplitter(&window);
  auto* tree = new QTreeWidget;
  tree->setHeaderHidden(true);
  bench::FillBareTree(*tree, bench::ListEntryNames(argv[1]));
  splitter->addWidget(tree);
  splitter->addWidget(new QPlainTextEdit);
  window.setCentralWidget(splitter);
  window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
  window.show();
  return application.exec();
}
