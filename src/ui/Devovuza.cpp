/*
 * Hosts the designer form on a fixed-size page inside a scroll area and ties each control listed
 * in kMainBindings to its model in the session's panel. Operator input goes through
 * reactions_.run, which writes the control's model field and then calls that row's session
 * handler, if it has one. render() copies the panel back into the widgets with signals blocked,
 * touching only what differs, so the widgets follow the model without echoing it back. Strips
 * added below grow the page, fitToScreen lets the window scroll when the page is larger than the
 * screen, and closing the window quits the program.
 */
#include "ui/Devovuza.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/AccessibleNames.h"
#include "ui/Colours.h"
#include "ui/PlaceInBlanks.h"
#include "ui/Shortcuts.h"
#include "ui/TimerMirror.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"
#include "ui_Devovuza.h"

namespace ui {
namespace {

// The window's inside on the operators' desktop, where its frame makes it 1110 × 719.
constexpr QSize kClientSize{1094, 680};
// What a desktop's title bar and borders take around the window, until the window manager
// has said.
constexpr QSize kFrameAllowance{8, 36};
// The smallest the window may be made when it scrolls.
constexpr QSize kSmallest{320, 240};
// The grey of the controller address, which the operator reads but never types.
const QColor kReadOnlyGrey{0xC0, 0xC0, 0xC0};
// The guidance text: white on the system's hot-light blue, in a 12-pixel CJK font.
constexpr int kGuidancePixelSize = 12;

// Only the edits' typed text goes through here; phrases from the model are turned into text by
// Shown.
QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  // Looks the control up by object name among all descendants; a missing name stops debug builds
  // with that name, and release builds get null.
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  Q_ASSERT_X(widget != nullptr, "TForm1", name);
  return widget;
}

template <typename Widget, typename Rows>
std::vector<Widget*> FindAll(QWidget& window, const Rows& rows) {
  std::vector<Widget*> widgets;
  for (const auto& row : rows)
    widgets.push_back(Find<Widget>(window, row.control));
  return widgets;
}

}  // namespace

TForm1::TForm1(session::MainSession& session, dmx::DmxTools& dmx, Reactions& reactions)
    : session_(session),
      reactions_(reactions),
      ui_(std::make_unique<Ui::TForm1>()),
      page_(new QWidget),
      scroll_(new QScrollArea(this)) {
  setObjectName(QStringLiteral("TForm1"));
  page_->setObjectName(QStringLiteral("FormPage"));
  ui_->setupUi(page_);
  setFont(page_->font());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The page and the window both start at the client size; fitToScreen relaxes only the window's
  // size, when the page does not fit on the screen.
  page_->setFixedSize(kClientSize);
  QPalette face = palette();
  // The Window role takes the Button colour, so the page and the frame around it share the button
  // face.
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  for (QWidget* surface : {static_cast<QWidget*>(this), page_}) {
    surface->setAutoFillBackground(true);
    surface->setPalette(face);
  }
  scroll_->setObjectName(QStringLiteral("FormScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(page_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  setFixedSize(kClientSize);

  QPalette grey = ui_->IP_InPut->palette();
  grey.setColor(QPalette::Base, kReadOnlyGrey);
  ui_->IP_InPut->setPalette(grey);

  QFont guidance = ui_->Memo2->font();
  guidance.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
  guidance.setPixelSize(kGuidancePixelSize);
  ui_->Memo2->setFont(guidance);

  // Each address's four octet edits and the two refresh lists are placed into the blanks of their
  // labels.
  placeOctetEdits();
  NameMainControls(*this);
  GiveShortcuts(*this);

  // The binds must come before any render, because render walks edits_, combos_, checks_,
  // toggles_, labels_ and shown_ by index alongside kMainBindings.
  bindEdits();
  bindCombos();
  bindChecksAndButtons();
  dmxControls_ = std::make_unique<MainDmxControls>(*this, dmx, reactions_);

  // The panel's Timer1 settings reach Timer1_ through Mirror in renderRest; each timeout runs the
  // session's Timer1Timer.
  QObject::connect(&Timer1_, &QTimer::timeout, this,
                   [this] { run(&session::MainSession::Timer1Timer); });
}

TForm1::~TForm1() = default;

void TForm1::run(Handler handler) {
  // A button row with no handler does nothing when clicked.
  if (handler == nullptr) return;
  reactions_.run([&session = session_, handler] { (session.*handler)(); });
}

void TForm1::placeOctetEdits() {
  PlaceInBlanks(*ui_->Label_sdisip, {ui_->Hip_0, ui_->Hip_1, ui_->Hip_2, ui_->Hip_3});
  PlaceInBlanks(*ui_->Label14, {ui_->IP_0, ui_->IP_1, ui_->IP_2, ui_->IP_3});
  PlaceInBlanks(*ui_->Label17, {ui_->MASK_0, ui_->MASK_1, ui_->MASK_2, ui_->MASK_3});
  PlaceInBlanks(*ui_->Label22, {ui_->ComboBox_Refresh});
  PlaceInBlanks(*ui_->LabelDmxRefresh, {ui_->DMX_Refresh_ComboBox});
}

void TForm1::bindEdits() {
  edits_ = FindAll<QLineEdit>(*this, kMainBindings.edits);
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    const auto& row = kMainBindings.edits[i];
    // textEdited fires for the operator's typing only, not for setText, so render does not feed
    // text back here; the lambda holds a reference into kMainBindings, which must outlive the
    // window.
    QObject::connect(edits_[i], &QLineEdit::textEdited, this, [this, &row](const QString& text) {
      // The text is copied out when the signal comes, so the reaction does not depend on the
      // QString living on.
      reactions_.run([&session = session_, &row, typed = text.toStdString()] {
        (session.panel.*row.model).text = typed;
        if (row.onChange) (session.*row.onChange)();
      });
    });
  }
}

void TForm1::bindCombos() {
  combos_ = FindAll<QComboBox>(*this, kMainBindings.combos);
  shownItems_.resize(combos_.size());
  for (std::size_t i = 0; i < combos_.size(); ++i) {
    const auto& row = kMainBindings.combos[i];
    // A pick by the operator: the selection moves, then the click and the change reactions.
    QObject::connect(combos_[i], &QComboBox::activated, this, [this, &row](int index) {
      // activated comes only from the operator, never from render's setCurrentIndex.
      reactions_.run([&session = session_, &row, index] {
        (session.panel.*row.model).setIndex(index);
        if (row.onClick) (session.*row.onClick)();
        if (row.onChange) (session.*row.onChange)();
      });
    });
  }
}

void TForm1::bindChecksAndButtons() {
  checks_ = FindAll<QCheckBox>(*this, kMainBindings.checks);
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    const auto& row = kMainBindings.checks[i];
    // clicked, unlike toggled, is not sent by setChecked, so only the operator's clicks reach the
    // model.
    QObject::connect(checks_[i], &QCheckBox::clicked, this, [this, &row](bool checked) {
      reactions_.run([&session = session_, &row, checked] {
        (session.panel.*row.model).checked = checked;
        if (row.onClick) (session.*row.onClick)();
      });
    });
  }
  toggles_ = FindAll<QPushButton>(*this, kMainBindings.toggles);
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    const auto& row = kMainBindings.toggles[i];
    // `down` is the button's checked state after the click.
    QObject::connect(toggles_[i], &QPushButton::clicked, this, [this, &row](bool down) {
      reactions_.run([&session = session_, &row, down] {
        (session.panel.*row.model).down = down;
        if (row.onClick) (session.*row.onClick)();
      });
    });
  }
  for (const auto& row : kMainBindings.buttons) {
    QObject::connect(Find<QPushButton>(*this, row.control), &QPushButton::clicked, this,
                     [this, &row] { run(row.onClick); });
  }
  // Labels and shown widgets are only written by render; nothing is connected to them.
  labels_ = FindAll<QLabel>(*this, kMainBindings.labels);
  shown_ = FindAll<QWidget>(*this, kMainBindings.shown);
}

void TForm1::render() {
  // The caption plus any note; the title is set only when it differs, which avoids a needless
  // title update on every render.
  const QString title = Shown(session_.panel.caption + titleNote_);
  if (windowTitle() != title) setWindowTitle(title);
  renderEdits();
  renderCombos();
  renderRest();
}

void TForm1::setTitleNote(text::Phrase note) {
  // The note is applied at once rather than waiting for the next render.
  titleNote_ = std::move(note);
  render();
}

void TForm1::renderEdits() {
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    const Binding<session::EditModel>& binding = kMainBindings.edits[i];
    const session::EditModel& model = session_.panel.*binding.model;
    QLineEdit* edit = edits_[i];
    // Blocks the edit's signals while render writes to it.
    const QSignalBlocker blocker(edit);
    // A program-set text, when present, wins over the text the operator typed.
    const QString text = model.programText ? Shown(*model.programText) : Text(model.text);
    if (edit->text() != text) edit->setText(text);
    if (edit->isEnabled() != model.enabled) edit->setEnabled(model.enabled);
    // isVisibleTo(this) rather than isVisible, so that while the window itself is hidden, edits
    // are not counted as hidden and re-shown on each render.
    if (edit->isVisibleTo(this) != model.visible) edit->setVisible(model.visible);
    SetFontColour(edit, QPalette::Text, model.fontColour);
  }
}

void TForm1::renderCombos() {
  for (std::size_t i = 0; i < combos_.size(); ++i) {
    const session::ComboModel& model = session_.panel.*kMainBindings.combos[i].model;
    QComboBox* list = combos_[i];
    const QSignalBlocker blocker(list);
    // The items are rebuilt only when the phrase list differs from the one last shown; clearing
    // resets the selection, which is why the index is set after this.
    if (shownItems_[i] != model.items) {
      QStringList items;
      for (const text::Phrase& item : model.items)
        items << Shown(item);
      list->clear();
      list->addItems(items);
      shownItems_[i] = model.items;
    }
    // An index of -1 leaves the list with no selection.
    if (list->currentIndex() != model.index) list->setCurrentIndex(model.index);
    if (list->isEnabled() != model.enabled) list->setEnabled(model.enabled);
  }
}

void TForm1::renderRest() {
  const session::MainPanel& panel = session_.panel;
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    const session::CheckModel& model = panel.*kMainBindings.checks[i].model;
    const QSignalBlocker blocker(checks_[i]);
    if (checks_[i]->isChecked() != model.checked) checks_[i]->setChecked(model.checked);
    if (checks_[i]->isEnabled() != model.enabled) checks_[i]->setEnabled(model.enabled);
  }
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    const session::ToggleModel& model = panel.*kMainBindings.toggles[i].model;
    const QSignalBlocker blocker(toggles_[i]);
    if (toggles_[i]->isChecked() != model.down) toggles_[i]->setChecked(model.down);
  }
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const session::LabelModel& model = panel.*kMainBindings.labels[i].model;
    const QString text = Shown(model.text);
    if (labels_[i]->text() != text) labels_[i]->setText(text);
    SetFontColour(labels_[i], QPalette::WindowText, model.fontColour);
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const bool visible = (panel.*kMainBindings.shown[i].model).visible;
    if (shown_[i]->isVisibleTo(this) != visible) shown_[i]->setVisible(visible);
  }
  // The memo is filled once; while the panel has no lines yet, each render tries again.
  if (!memoFilled_ && !panel.Memo2.lines.empty()) {
    // The lines never change once start-up has written them.
    ui_->Memo2->clear();
    for (const text::Phrase& line : panel.Memo2.lines)
      ui_->Memo2->appendPlainText(Shown(line));
    ui_->Memo2->moveCursor(QTextCursor::Start);
    memoFilled_ = true;
  }
  Mirror(Timer1_, panel.Timer1);
  dmxControls_->render();
}

void TForm1::addBelow(QWidget& strip) {
  // The strip sits at y = 680 across the full width, and the page grows by the strip's minimum
  // height: a strip 40 pixels high makes the page 1094 × 720.
  strip.setParent(page_);
  const int height = strip.minimumHeight();
  strip.setGeometry(0, kClientSize.height(), kClientSize.width(), height);
  page_->setFixedSize(kClientSize.width(), kClientSize.height() + height);
  GiveShortcuts(strip);
  strip.show();
  fitToScreen();
}

void TForm1::fitToScreen() {
  const QSize contents = page_->size();
  const QScreen* desktop = screen();
  if (desktop == nullptr) {
    setFixedSize(contents);
    return;
  }
  // The frame is the outer size minus the inner; before the window manager reports one it is zero,
  // and kFrameAllowance stands in: 1920 × 1040 available leaves a room of 1912 × 1004.
  const QSize frame = frameGeometry().size() - size();
  const QSize room =
      desktop->availableGeometry().size() - (frame == QSize(0, 0) ? kFrameAllowance : frame);
  // The scroll bar's thickness goes to FittedSize along with the page size and the room.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const QSize fitted = FittedSize(contents, room, bar);
  // A page that fits keeps the window fixed at its size; otherwise the window may be resized
  // between kSmallest (never above the fitted size) and the page plus room for both scroll bars.
  if (fitted == contents) {
    setFixedSize(contents);
    return;
  }
  setMinimumSize(kSmallest.boundedTo(fitted));
  setMaximumSize(contents + QSize(bar, bar));
  resize(fitted);
}

void TForm1::showEvent(QShowEvent* event) {
  fitToScreen();
  QWidget::showEvent(event);
  // Put in its place before it first showed (where it stood in the last run): not centred.
  if (centred_ || testAttribute(Qt::WA_Moved)) return;
  // Set before centring, so only the first showing is ever centred.
  centred_ = true;
  if (const QScreen* desktop = screen()) {
    // The frame is centred, so that a window as large as the screen has its title on it.
    const QRect available = desktop->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    // The max keeps the frame's top-left corner on the available area when the frame is larger
    // than the screen, so the title bar stays reachable.
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The monitor and the console may still be open: the program ends with this window all
  // the same.
  event->accept();
  // Ends the event loop whatever other windows are still open.
  QCoreApplication::quit();
}

}  // namespace ui
