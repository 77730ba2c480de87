// Every template of the program built in each Japanese face the dialog font
// may fall to: no text is cut, and the controls keep the template's order.
#include "platform/ui/dialog_units.h"
#include "platform/ui/template_dialog.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace {

using platform::ui::ControlKind;

class BuiltDialog : public platform::ui::TemplateDialog {
 public:
  BuiltDialog(int id, const char* face) : TemplateDialog(res::FindDialogTemplate(id)) {
    QFont font(QString::fromUtf8(face));
    font.setPointSize(Template().pointSize);
    setFont(font);
  }
  // The controls in template order (the dialog's first widgets).
  std::vector<QWidget*> Controls() const {
    std::vector<QWidget*> controls;
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) controls.push_back(widget);
    controls.resize(std::min(controls.size(), Template().controls.size()));
    return controls;
  }
};

QString Describe(const QWidget* control) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) text = box->title();
  return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
      .arg(QString::fromLatin1(control->metaObject()->className()), text)
      .arg(control->x())
      .arg(control->y())
      .arg(control->width())
      .arg(control->height());
}

QSize Drawn(const QWidget* control, const QString& text, int flags = 0) {
  return control->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), flags | Qt::TextShowMnemonic, text).size();
}

// Where the text is cut, "" when it shows whole: measured from the font and the
// style's metrics as each kind of control draws its text.
std::string Cut(const QWidget* control) {
  const QStyle* style = control->style();
  QSize room = control->size();
  QSize text;
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return "";
    text = Drawn(label, label->text());
    // A label that wraps must still break only where its text does.
    const QRect wrapped = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 4000), Qt::TextWordWrap,
                                                            label->text());
    if (label->wordWrap() && wrapped.height() > text.height()) return "a word breaks";
  } else if (const auto* check = qobject_cast<const QAbstractButton*>(control);
             check != nullptr && (qobject_cast<const QCheckBox*>(check) || qobject_cast<const QRadioButton*>(check))) {
    const bool isCheck = qobject_cast<const QCheckBox*>(check) != nullptr;
    const int indicator = style->pixelMetric(isCheck ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
    const int spacing = style->pixelMetric(isCheck ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
    room.rwidth() -= indicator + spacing;
    text = Drawn(check, check->text());
  } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    room -= 2 * QSize(1, 1) * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    text = Drawn(button, button->text());
  } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    room = QSize(box->width() - title.x(), title.height());
    text = QSize(box->fontMetrics().horizontalAdvance(box->title()), title.height());
  }
  if (text.width() <= room.width() && text.height() <= room.height()) return "";
  return "needs " + std::to_string(text.width()) + "x" + std::to_string(text.height()) + ", has " +
         std::to_string(room.width()) + "x" + std::to_string(room.height());
}

constexpr const char* kFaces[] = {"IPAPGothic", "Noto Sans CJK JP"};
constexpr int kTemplates[] = {res::kAboutDialog, res::kDateDialog,   res::kSettingsDialog, res::kGeneralPage, res::kLatestPage,
                              res::kPastDaysPage, res::kTopicPage, res::kPathsPage,      res::kFilterPage};

class DialogFitTest : public testing::TestWithParam<std::tuple<const char*, int>> {
 protected:
  void SetUp() override {
    const auto [face, id] = GetParam();
    m_dialog = std::make_unique<BuiltDialog>(id, face);
    ASSERT_EQ(QFontInfo(m_dialog->font()).family(), QString::fromUtf8(face)) << "the font is not installed";
    m_dialog->CreateChild(&m_host);
  }

  // The template rectangle of control i in the dialog's own units.
  QRect TemplateRect(size_t i) const {
    return platform::ui::DialogUnits(m_dialog->font()).ToPixels(m_dialog->Template().controls[i].rect);
  }

  QWidget m_host;
  std::unique_ptr<BuiltDialog> m_dialog;
};

TEST_P(DialogFitTest, EveryTextShowsWhole) {
  for (const QWidget* control : m_dialog->Controls()) {
    EXPECT_EQ(Cut(control), "") << Describe(control).toStdString();
  }
}

// Controls only grow and move right or down, never onto a neighbour or past the dialog's edge.
TEST_P(DialogFitTest, ControlsKeepTheirPlacesAtLeastAndMeetNoNeighbour) {
  const std::vector<QWidget*> controls = m_dialog->Controls();
  ASSERT_EQ(controls.size(), m_dialog->Template().controls.size());
  for (size_t i = 0; i < controls.size(); ++i) {
    const QRect rect = controls[i]->geometry();
    const QRect original = TemplateRect(i);
    const std::string name = Describe(controls[i]).toStdString();
    EXPECT_TRUE(rect.x() >= original.x() && rect.y() >= original.y()) << name;
    if (m_dialog->Template().controls[i].kind != ControlKind::Icon) {
      EXPECT_TRUE(rect.width() >= original.width() && rect.height() >= original.height()) << name;
    }
    EXPECT_TRUE(m_dialog->rect().contains(rect)) << name;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QRect other = controls[j]->geometry();
      const bool apart = !original.intersects(TemplateRect(j));
      const bool nested = original.contains(TemplateRect(j)) || TemplateRect(j).contains(original);
      if (apart) {
        EXPECT_FALSE(rect.intersects(other)) << name << " meets " << Describe(controls[j]).toStdString();
      }
      if (nested) {
        EXPECT_TRUE(rect.contains(other) || other.contains(rect)) << name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogFitTest, testing::Combine(testing::ValuesIn(kFaces), testing::ValuesIn(kTemplates)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                           std::string face = std::get<0>(info.param);
                           std::erase(face, ' ');
                           return face + "_" + std::to_string(std::get<1>(info.param));
                         });

// The settings dialog's frame holds the largest page whole, and the buttons
// below it keep their places beside it.
TEST(SettingsFrameFitTest, TheFrameGrowsToItsLargestPageAndTheButtonsFollow) {
  for (const char* face : kFaces) {
    QWidget host;
    BuiltDialog settings(res::kSettingsDialog, face);
    settings.CreateChild(&host);
    QWidget* frame = settings.Control(res::kPageFrame);
    QWidget* ok = settings.Control(platform::ui::kIdOk);
    QWidget* cancel = settings.Control(platform::ui::kIdCancel);
    const int cancelToFrameEnd = frame->geometry().right() - cancel->geometry().right();
    const int okToCancel = cancel->x() - ok->geometry().right();
    std::vector<std::unique_ptr<BuiltDialog>> pages;
    QSize largest;
    for (int id : {res::kGeneralPage, res::kLatestPage, res::kPastDaysPage, res::kTopicPage, res::kPathsPage,
                   res::kFilterPage}) {
      pages.push_back(std::make_unique<BuiltDialog>(id, face));
      pages.back()->CreateChild(frame);
      largest = largest.expandedTo(pages.back()->size());
    }
    EXPECT_TRUE(frame->width() >= largest.width() && frame->height() >= largest.height()) << face;
    EXPECT_GT(ok->y(), frame->geometry().bottom()) << face;
    EXPECT_EQ(frame->geometry().right() - cancel->geometry().right(), cancelToFrameEnd) << face;
    EXPECT_EQ(cancel->x() - ok->geometry().right(), okToCancel) << face;
    EXPECT_TRUE(settings.rect().contains(cancel->geometry()) && settings.rect().contains(frame->geometry())) << face;
  }
}

}  // namespace
