#include "platform/ui/command_actions.h"

#include "platform/ui/command_router.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace platform::ui {

namespace {

// The menu names the key as the table writes keys, whatever the language of
// Qt's own texts.
QString MenuText(const CommandResource& command) {
  QString text = QString::fromUtf8(command.text);
  if (!text.isEmpty() && !command.keys.empty())
    text += QLatin1Char('\t') + QKeySequence(command.keys.front()).toString(QKeySequence::PortableText);
  return text;
}

}  // namespace

QAction* MakeCommandAction(const CommandResource& command, QObject* parent) {
  auto* action = new QAction(MenuText(command), parent);
  action->setData(command.id);
  action->setCheckable(command.checkable);
  // The images are the tool bar's; the menus show none.
  action->setIconVisibleInMenu(false);
  const QString prompt = QString::fromUtf8(command.prompt);
  const qsizetype newline = prompt.indexOf(QLatin1Char('\n'));
  action->setStatusTip(prompt.left(newline));
  if (newline >= 0) {
    action->setToolTip(prompt.mid(newline + 1));
    action->setIconText(action->toolTip());
  }
  return action;
}

int CommandOf(const QAction* action) { return action ? action->data().toInt() : 0; }

const CommandResource* FindCommand(const std::vector<CommandResource>& table, int id) {
  const auto found =
      std::find_if(table.begin(), table.end(), [id](const CommandResource& command) { return command.id == id; });
  return found == table.end() ? nullptr : &*found;
}

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, CommandRouter* router, const AddMenuItem& addItem) {
  if (router) router->WatchMenu(&menu);
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::Separator:
        menu.addSeparator();
        break;
      case MenuItem::Popup:
        FillMenu(*menu.addMenu(QString::fromUtf8(item.text)), item.items, router, addItem);
        break;
      case MenuItem::Command:
      case MenuItem::RecentFiles:
        addItem(menu, item);
        break;
    }
  }
}

void FillContextMenu(QMenu& menu, const std::vector<MenuItem>& items, const std::vector<CommandResource>& table) {
  FillMenu(menu, items, nullptr, [&table](QMenu& into, const MenuItem& item) {
    const CommandResource* command = FindCommand(table, item.command);
    if (item.kind != MenuItem::Command || !command) return;
    QAction* action = MakeCommandAction(*command, &into);
    if (*item.text) action->setText(QString::fromUtf8(item.text));
    into.addAction(action);
  });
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

void CommandActions::Make(const std::vector<CommandResource>& table, QWidget& window, CommandRouter& router) {
  m_table = table;
  for (const CommandResource& command : m_table) {
    QAction* action = MakeCommandAction(command, &window);
    QList<QKeySequence> keys;
    for (const QKeyCombination& key : command.keys) keys.append(QKeySequence(key));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    router.Bind(action, command.id);
    m_actions[command.id] = action;
  }
}

QAction* CommandActions::Find(int command) const {
  const auto found = m_actions.find(command);
  return found == m_actions.end() ? nullptr : found->second;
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

bool CommandActions::FillToolBar(QToolBar& toolBar, const ToolBarResource& resource) const {
  const QPixmap strip(QString::fromUtf8(resource.bitmap));
  const QPixmap large = DoubleSizeStrip(QString::fromUtf8(resource.bitmap));
  const QSize size = resource.buttonSize;
  toolBar.setIconSize(size);
  for (int id : resource.buttons) {
    if (id == 0) {
      toolBar.addSeparator();
      continue;
    }
    const CommandResource* command = FindCommand(m_table, id);
    if (!command || command->image == kNoImage) return false;
    if (strip.width() < (command->image + 1) * size.width() || strip.height() < size.height()) return false;
    QAction* action = Find(id);
    action->setIcon(ButtonIcon(strip, large, size, command->image));
    toolBar.addAction(action);
  }
  return true;
}

}  // namespace platform::ui
