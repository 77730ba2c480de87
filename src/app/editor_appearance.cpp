#include "app/editor_appearance.h"

#include "app/user_settings.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/command_target.h"
#include "platform/ui/plain_text_view.h"
#include "res/command_ids.h"

namespace zemta {

EditorAppearance::EditorAppearance(platform::ui::PlainTextView& editor, platform::ui::CommandTarget& commands)
    : m_editor(editor) {
  const UserSettings settings;
  QFont font = m_editor.BaseFont();
  // A kept description that no longer reads as a font leaves the default.
  if (const QString kept = settings.EditorFont(); !kept.isEmpty()) font.fromString(kept);
  m_editor.SetBaseFont(font);
  m_editor.SetZoom(settings.EditorZoom());
  QObject::connect(&m_editor, &platform::ui::PlainTextView::ZoomChanged, [this] { Store(); });
  commands.AddHandler(ID_VIEW_ZOOM_IN, [this] { ZoomTo(m_editor.Zoom() + 1); });
  commands.AddHandler(ID_VIEW_ZOOM_OUT, [this] { ZoomTo(m_editor.Zoom() - 1); });
  commands.AddHandler(ID_VIEW_ZOOM_RESET, [this] { ZoomTo(0); });
  commands.AddHandler(ID_VIEW_FONT, [this] { ChooseFont(); });
}

void EditorAppearance::ZoomTo(int steps) {
  m_editor.SetZoom(steps);
  Store();
}

void EditorAppearance::ChooseFont() {
  QString chosen;
  if (!platform::CurrentPrompts().AskFont(m_editor.window(), m_editor.BaseFont().toString(), chosen)) return;
  QFont font;
  if (!font.fromString(chosen)) return;
  m_editor.SetBaseFont(font);
  Store();
}

void EditorAppearance::Store() const {
  UserSettings settings;
  settings.SetEditorFont(m_editor.BaseFont().toString());
  settings.SetEditorZoom(m_editor.Zoom());
}

}  // namespace zemta
