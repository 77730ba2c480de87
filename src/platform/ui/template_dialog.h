#pragma once

#include "platform/text/cp932_codec.h"
#include "platform/text/cstring.h"
#include "platform/ui/dialog_template.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QButtonGroup;

namespace platform::ui {

class ControlLayout;
class DataExchange;
class DialogUnits;

// Who sent a notification: the control and its id.
struct NotifyHeader {
  QWidget* from = nullptr;
  int id = kNoId;
};

enum class Notification { Click, HeaderClick, KillFocus, SelectionChanging, SelectionChanged };

// Load: members into controls; Save: controls into members; Check: as Save,
// members untouched.
enum class ExchangeDirection { Load, Save, Check };

// A dialog built from its template. The object lives on; its controls exist
// only while the dialog is open (modal) or created (as a child of another
// window), and are built afresh each time, so that an opening starts from the
// template and from the members.
class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TemplateDialog(const DialogTemplate& dialogTemplate);
  ~TemplateDialog() override;

  // Builds the controls, initialises them and shows the dialog modally;
  // returns the result given to Finish (kIdOk or kIdCancel).
  int DoModal();
  // Builds the controls in a hidden child window of parent and initialises them.
  bool CreateChild(QWidget* parent);
  // Destroys the controls of this dialog and of the child dialogs inside it.
  void DestroyControls();

  const DialogTemplate& Template() const { return m_template; }
  QWidget* Control(int id) const { return m_controls.value(id, nullptr); }
  template <class T>
  T* ControlAs(int id) const {
    return qobject_cast<T*>(Control(id));
  }
  // Shows text in the edit id alone, leaving every other control as it is.
  void SetControlText(int id, const CString& text);
  // The text of the label that names the field, for messages.
  QString FieldName(int id) const;

  // Copies every bound control into its member; false when a field was refused
  // (the user was told and the focus is on it).
  bool ReadControls();
  // Copies every member into its control.
  void ShowMembers();
  // Checks every bound control as ReadControls would, leaving the members alone.
  bool CheckControls();

 signals:
  // A field of this dialog was refused while the dialog is hidden inside another.
  void RevealRequested(TemplateDialog* dialog);

 protected:
  using Handler = std::function<void()>;
  using NotifyHandler = std::function<void(const NotifyHeader&, long*)>;

  // The message map: handlers connected to the controls at every building.
  void MapClicked(int id, Handler handler);
  void MapNotify(int id, Notification code, NotifyHandler handler);

  virtual void DoDataExchange(DataExchange& dx);
  // Shows the members; true lets the first control take the focus.
  virtual bool OnInitDialog();
  // Reads the controls and ends the dialog with kIdOk.
  virtual void OnOK();
  virtual void OnCancel();
  // Ends the modal dialog with result.
  void Finish(int result);

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;
  void accept() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DataExchange;

  void BuildControls();
  void FitControls(const DialogUnits& units);
  void PlaceControls();
  // Places the controls for the dialog's size, as the template's stretch lines
  // let it grow, and sizes the child dialogs to the controls that hold them.
  void FollowSize();
  // A child dialog fills its holder, never less than its own layout.
  void FillHolder(QSize holderSize);
  // Grows the control holder by what a child dialog inside it grew past its template.
  void HoldChild(QWidget* holder, QSize childGrowth);
  void Connect();
  void ConnectNotify(QWidget* control, int id, Notification code, const NotifyHandler& handler);
  void FocusFirstControl();
  bool Exchange(ExchangeDirection direction);
  Cp932Forms& FormsOf(int id) { return m_forms[id]; }
  int IndexOf(int id) const;
  QWidget* ControlAt(int index) const { return m_built[static_cast<size_t>(index)]; }

  const DialogTemplate& m_template;
  QHash<int, QWidget*> m_controls;
  std::vector<QWidget*> m_built;  // in template order
  std::vector<QButtonGroup*> m_groups;
  std::unique_ptr<ControlLayout> m_layout;  // while the controls exist
  std::map<int, Cp932Forms> m_forms;
  std::vector<std::pair<int, Handler>> m_clicked;
  struct MappedNotify {
    int id;
    Notification code;
    NotifyHandler handler;
  };
  std::vector<MappedNotify> m_notify;
  QHash<QObject*, int> m_killFocusIds;
  int m_result = kIdCancel;
  // What the user made the dialog larger than its layout, kept for the next opening.
  QSize m_growth{0, 0};
};

}  // namespace platform::ui
