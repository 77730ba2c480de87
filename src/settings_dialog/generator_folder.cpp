#include "settings_dialog/generator_folder.h"

#include "platform/ui/file_dialog.h"
#include "settings/generator_config.h"
#include "settings/tool_settings.h"
#include "util/path_splitter.h"

CString GeneratorFolder() {
  const CString script = ToolSettingsHandle()->GetScriptPath();
  return script.empty() ? CString() : CPathSplitter().GetDirectory(script);
}

CString GeneratorManuscriptFolder(CGeneratorConfig& config) {
  return platform::ui::BrowseStartFolder(config.GetLogDirectory(), platform::ui::FieldKind::Folder, GeneratorFolder());
}
