#include "platform/ui/command_actions.h"

#include "platform/ui/command_router.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>

namespace platform::ui {

QAction* MakeCommandAction(const QString& text, int command, const StringLookup& strings, QObject* parent) {
  auto* action = new QAction(text, parent);
  action->setData(command);
  const QString prompt = strings ? strings(command) : QString();
  const qsizetype newline = prompt.indexOf(QLatin1Char('\n'));
  action->setStatusTip(prompt.left(newline));
  if (newline >= 0) action->setToolTip(prompt.mid(newline + 1));
  return action;
}

int CommandOf(const QAction* action) { return action ? action->data().toInt() : 0; }

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, const StringLookup& strings, CommandRouter* router) {
  if (router) router->WatchMenu(&menu);
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::Separator:
        menu.addSeparator();
        break;
      case MenuItem::Popup:
        FillMenu(*menu.addMenu(QString::fromUtf8(item.text)), item.items, strings, router);
        break;
      case MenuItem::Command: {
        QAction* action = MakeCommandAction(QString::fromUtf8(item.text), item.command, strings, &menu);
        menu.addAction(action);
        // A greyed item only holds a place (the recent-file list fills it).
        if (item.greyed)
          action->setEnabled(false);
        else if (router)
          router->Bind(action, item.command);
        break;
      }
    }
  }
}

QAction* FindCommandAction(const QMenu& menu, int command) {
  for (QAction* action : menu.actions()) {
    if (QMenu* submenu = action->menu()) {
      if (QAction* found = FindCommandAction(*submenu, command)) return found;
    } else if (!action->isSeparator() && CommandOf(action) == command) {
      return action;
    }
  }
  return nullptr;
}

namespace {

// The strip drawn at twice the size beside the bitmap, named as Qt names such
// images ("name@2x.ext"); a null pixmap when there is none.
QPixmap DoubleSizeStrip(const QString& bitmap) {
  const qsizetype dot = bitmap.lastIndexOf(QLatin1Char('.'));
  return QPixmap(bitmap.left(dot) + QStringLiteral("@2x") + bitmap.mid(dot));
}

// The n-th image of the strips: screens of twice the density draw the large one.
QIcon ButtonIcon(const QPixmap& strip, const QPixmap& large, QSize size, int image) {
  QIcon icon(strip.copy(image * size.width(), 0, size.width(), size.height()));
  if (large.width() >= 2 * (image + 1) * size.width() && large.height() >= 2 * size.height()) {
    QPixmap doubled = large.copy(2 * image * size.width(), 0, 2 * size.width(), 2 * size.height());
    doubled.setDevicePixelRatio(2);
    icon.addPixmap(doubled);
  }
  return icon;
}

}  // namespace

bool FillToolBar(QToolBar& toolBar, const ToolBarResource& resource, const StringLookup& strings,
                 CommandRouter& router) {
  const QPixmap strip(QString::fromUtf8(resource.bitmap));
  const QPixmap large = DoubleSizeStrip(QString::fromUtf8(resource.bitmap));
  const QSize size = resource.buttonSize;
  toolBar.setIconSize(size);
  int image = 0;
  for (int command : resource.buttons) {
    if (command == 0) {
      toolBar.addSeparator();
      continue;
    }
    if (strip.width() < (image + 1) * size.width() || strip.height() < size.height()) return false;
    QAction* action = MakeCommandAction(QString(), command, strings, &toolBar);
    action->setText(action->toolTip());
    action->setIcon(ButtonIcon(strip, large, size, image++));
    toolBar.addAction(action);
    router.Bind(action, command);
  }
  return true;
}

}  // namespace platform::ui
