#include "ui/Unit3.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>

#include "ui/AccessibleNames.h"
#include "ui/Fonts.h"
#include "ui/Translation.h"
#include "ui/WindowModelView.h"

namespace ui {
namespace {

constexpr QSize kClientSize{881, 430};

const QColor kLime(0x00, 0xFF, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
// The face of the group buttons: dark, so that their lime numbers stand out as on the
// console's black.
const QColor kGroupButtonFace(0x20, 0x20, 0x20);

// Group buttons: two rows of 16, 30 pixels square, with a mark above each.
constexpr int kButtonSize = 30;
constexpr int kButtonStep = 33;
constexpr int kButtonsLeft = 14;
constexpr QPoint kRowTop{30, 76};  // y of the first and of the second row
constexpr QSize kMarkSize{12, 5};

// Fader columns: one per fader, left to right, after the row captions.
constexpr int kFadersLeft = 44;
constexpr int kFaderStep = 50;
constexpr int kFaderHeight = 200;

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, &parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& text,
                        const QRect& place) {
  auto* button = new QPushButton(text, &parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// An outlined rectangle that frames other controls; it takes no clicks.
QFrame* MakeOutline(QWidget& parent, const QString& name, const QRect& place, const QColor& line) {
  auto* outline = new QFrame(&parent);
  outline->setObjectName(name);
  outline->setGeometry(place);
  outline->setFrameShape(QFrame::Box);
  SetColour(*outline, QPalette::WindowText, line);
  outline->setAttribute(Qt::WA_TransparentForMouseEvents);
  return outline;
}

QString Numbered(const char* name, std::size_t index) {
  return QString::fromLatin1(name) + QString::number(index + 1);
}

}  // namespace

TForm3::TForm3(dmx::Console& console, Reactions& reactions)
    : console_(console), reactions_(reactions) {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(
      QCoreApplication::translate("dmx", "ART-NET 输出测试（可测试512个通道, 可选择256个域之一）"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  setPalette(black);

  buildStrip();
  auto* groups =
      new QGroupBox(QCoreApplication::translate("dmx", "推杆地址通道(组)          "), this);
  groups->setObjectName(QStringLiteral("VR_Group"));
  groups->setGeometry(8, 32, 865, 118);
  buildGroups(*groups);
  buildPageAndUniverse(*groups);
  auto* faders = new QGroupBox(this);
  faders->setObjectName(QStringLiteral("V"));
  faders->setGeometry(8, 154, 865, 270);
  buildFaders(*faders);
  render();
}

void TForm3::buildStrip() {
  EnAllGroup_ = new QCheckBox(QCoreApplication::translate("dmx", "允许多选"), this);
  EnAllGroup_->setObjectName(QStringLiteral("EnAllGroup"));
  EnAllGroup_->setGeometry(12, 6, 100, 22);
  // Ticking it only changes what the next group button or fader does.
  QObject::connect(EnAllGroup_, &QCheckBox::clicked, this, [this](bool checked) {
    run([checked](dmx::Console& console) { console.panel.EnAllGroup.checked = checked; });
  });
  QObject::connect(MakeButton(*this, QStringLiteral("SelAllgroup"),
                              QCoreApplication::translate("dmx", "全选"), {118, 5, 64, 24}),
                   &QPushButton::clicked, this,
                   [this] { run([](dmx::Console& console) { console.SelAllgroupClick(); }); });
  QObject::connect(MakeButton(*this, QStringLiteral("CleAllgroup"),
                              QCoreApplication::translate("dmx", "清除"), {188, 5, 64, 24}),
                   &QPushButton::clicked, this,
                   [this] { run([](dmx::Console& console) { console.CleAllgroupClick(); }); });
}

void TForm3::buildGroups(QWidget& box) {
  const QFont buttonFont = ArialBlack(9);
  for (std::size_t index = 0; index < kGroups; ++index) {
    const int column = static_cast<int>(index % 16);
    const int top = index < 16 ? kRowTop.x() : kRowTop.y();
    const int left = kButtonsLeft + column * kButtonStep;
    const int k = static_cast<int>(index) + 1;

    auto* mark = new QFrame(&box);
    mark->setObjectName(Numbered("Group_D", index));
    mark->setGeometry(left + (kButtonSize - kMarkSize.width()) / 2, top - kMarkSize.height() - 3,
                      kMarkSize.width(), kMarkSize.height());
    mark->setAutoFillBackground(true);
    Group_D_[index] = mark;

    QPushButton* button = MakeButton(box, Numbered("SelButton", index), QString::number(k),
                                     {left, top, kButtonSize, kButtonSize});
    button->setFont(buttonFont);
    SetColour(*button, QPalette::Button, kGroupButtonFace);
    SetColour(*button, QPalette::ButtonText, index == 0 ? kRed : kLime);
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, k] { run([k](dmx::Console& console) { console.SelButtonClick(k); }); });
  }
  MakeOutline(box, QStringLiteral("PageCopyShape"),
              {kButtonsLeft - 6, kRowTop.x() - 12, 16 * kButtonStep + 9, 2 * kButtonSize + 30},
              Qt::white);

  QFont keyFont = ArialBlack(12);
  keyFont.setPixelSize(21);
  group_key_num_ = MakeLabel(box, QStringLiteral("group_key_num"), {}, {552, 44, 60, 30});
  group_key_num_->setFont(keyFont);
  SetColour(*group_key_num_, QPalette::WindowText, kLime);
}

void TForm3::buildPageAndUniverse(QWidget& box) {
  auto* page = new QGroupBox(QCoreApplication::translate("dmx", "选定DMX地址"), &box);
  page->setObjectName(QStringLiteral("GroupBox4"));
  page->setGeometry(616, 14, 112, 96);
  DisChNowStar_ = MakeLabel(*page, QStringLiteral("DisChNowStar"), {}, {6, 42, 38, 20});
  DisChNowStar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(*page, QStringLiteral("Label35"), QStringLiteral("—"), {46, 42, 20, 20})
      ->setAlignment(Qt::AlignCenter);
  DisChNowEnd_ = MakeLabel(*page, QStringLiteral("DisChNowEnd"), {}, {68, 42, 38, 20});

  MakeOutline(box, QStringLiteral("Shape2"), {734, 14, 124, 96}, Qt::white);
  const QLabel* universe =
      MakeLabel(box, QStringLiteral("Label1"), QCoreApplication::translate("dmx", "DMX域:"),
                {740, 22, 46, 22});
  ComboBox_TxDispUni_ = new QComboBox(&box);
  ComboBox_TxDispUni_->setObjectName(QStringLiteral("ComboBox_TxDispUni"));
  ComboBox_TxDispUni_->setAccessibleName(CaptionName(universe->text()));
  ComboBox_TxDispUni_->setGeometry(786, 20, 68, 24);
  // The 256 entries never change after the console's creation.
  QStringList items;
  for (const text::Phrase& item : console_.panel.ComboBox_TxDispUni.items)
    items << Shown(item);
  ComboBox_TxDispUni_->addItems(items);
  QObject::connect(ComboBox_TxDispUni_, &QComboBox::activated, this, [this](int index) {
    run([index](dmx::Console& console) {
      console.panel.ComboBox_TxDispUni.setIndex(index);
      console.ComboBox_TxDispUniChange();
    });
  });
  QObject::connect(MakeButton(box, QStringLiteral("Button1"),
                              QCoreApplication::translate("dmx", "全输出255"), {740, 50, 112, 25}),
                   &QPushButton::clicked, this,
                   [this] { run([](dmx::Console& console) { console.Button1Click(); }); });
  QObject::connect(MakeButton(box, QStringLiteral("Button2"),
                              QCoreApplication::translate("dmx", "全输出0"), {740, 79, 112, 25}),
                   &QPushButton::clicked, this,
                   [this] { run([](dmx::Console& console) { console.Button2Click(); }); });
}

void TForm3::buildFaders(QWidget& box) {
  MakeLabel(box, QStringLiteral("Label39"), QStringLiteral("Val:"), {6, 26, 36, 16});
  MakeLabel(box, QStringLiteral("CH"), QStringLiteral("CH:"), {6, 248, 36, 16});
  QFont numberFont = font();
  numberFont.setPixelSize(20);
  for (std::size_t index = 0; index < kFaders; ++index) {
    const int centre = kFadersLeft + static_cast<int>(index) * kFaderStep + kFaderStep / 2;
    const int n = static_cast<int>(index) + 1;

    QLabel* number =
        MakeLabel(box, Numbered("VR", index), QString::number(n), {centre - 20, 2, 40, 22});
    number->setFont(numberFont);
    number->setAlignment(Qt::AlignCenter);
    SetColour(*number, QPalette::WindowText, kMaroon);

    DisVal_[index] = MakeLabel(box, Numbered("DisVal", index), {}, {centre - 20, 26, 40, 16});
    DisVal_[index]->setAlignment(Qt::AlignCenter);

    auto* fader = new QScrollBar(Qt::Vertical, &box);
    fader->setObjectName(Numbered("ScrollBar", index));
    fader->setAccessibleName(QCoreApplication::translate("dmx", "推杆 %1").arg(n));
    fader->setGeometry(centre - 9, 44, 18, kFaderHeight);
    const dmx::ScrollBarModel& model = console_.panel.ScrollBar[index];
    fader->setRange(model.min, model.max);
    fader->setPageStep(16);
    // Reached with Tab and moved with the arrow keys, as the operator's other controls.
    fader->setFocusPolicy(Qt::StrongFocus);
    // The toolkit's own greys: on the window's black the handle would not stand out.
    fader->setPalette(QApplication::palette(fader));
    ScrollBar_[index] = fader;
    // A drag, a click on the track, a key or the wheel: each position it passes through is
    // the operator's, and the console writes its level.
    QObject::connect(fader, &QScrollBar::valueChanged, this, [this, index](int position) {
      run([index, position](dmx::Console& console) {
        console.panel.ScrollBar[index].setPosition(position);
      });
    });

    DisCH_[index] = MakeLabel(box, Numbered("DisCH", index), {}, {centre - 20, 248, 40, 16});
    DisCH_[index]->setAlignment(Qt::AlignCenter);
  }
}

void TForm3::run(std::function<void(dmx::Console&)> reaction) {
  reactions_.run([&console = console_, reaction = std::move(reaction)] { reaction(console); });
}

void TForm3::render() {
  const dmx::ConsolePanel& panel = console_.panel;
  {
    const QSignalBlocker blocker(EnAllGroup_);
    if (EnAllGroup_->isChecked() != panel.EnAllGroup.checked)
      EnAllGroup_->setChecked(panel.EnAllGroup.checked);
  }
  for (std::size_t g = 0; g < kGroups; ++g) {
    const QColor colour = panel.Group_D[g] == dmx::MarkColour::Lime ? kLime : kTeal;
    if (Group_D_[g]->palette().color(QPalette::Window) != colour)
      SetColour(*Group_D_[g], QPalette::Window, colour);
  }
  const auto show = [](QLabel* label, const text::Phrase& text) {
    const QString shown = Shown(text);
    if (label->text() != shown) label->setText(shown);
  };
  show(group_key_num_, panel.group_key_num.text);
  show(DisChNowStar_, panel.DisChNowStar.text);
  show(DisChNowEnd_, panel.DisChNowEnd.text);
  if (ComboBox_TxDispUni_->currentIndex() != panel.ComboBox_TxDispUni.index) {
    const QSignalBlocker blocker(ComboBox_TxDispUni_);
    ComboBox_TxDispUni_->setCurrentIndex(panel.ComboBox_TxDispUni.index);
  }
  for (std::size_t n = 0; n < kFaders; ++n) {
    show(DisVal_[n], panel.DisVal[n].text);
    show(DisCH_[n], panel.DisCH[n].text);
    if (ScrollBar_[n]->value() != panel.ScrollBar[n].position) {
      const QSignalBlocker blocker(ScrollBar_[n]);
      ScrollBar_[n]->setValue(panel.ScrollBar[n].position);
    }
  }
  RenderWindowModel(*this, panel.window, showRequestsDone_);
}

void TForm3::closeEvent(QCloseEvent* event) {
  run([](dmx::Console& console) { console.FormClose(); });
  event->accept();
}

void TForm3::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const dmx::WindowState state = StateOf(windowState());
  if (state != console_.panel.window.state)
    run([state](dmx::Console& console) { console.panel.window.state = state; });
}

}  // namespace ui
