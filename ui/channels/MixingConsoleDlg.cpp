/*
 * Shows sixteen channel strips over a model of the song's setup (Setup). Each strip shows a
 * channel's voice icon, a fader for one of four level controllers, its pan, its velocity and
 * key-range figures, and its mute and solo lamps. exec reads the model from the session's song and
 * subscribes to the session, so a change made elsewhere rereads the model. Fader and pan moves
 * change the model and are sent to the instrument at once, but they reach the song only through
 * Apply, which writes values in place and inserts missing setup events. The master bar averages
 * the checked channels' levels and scales them together. Player notices drive the lamps and note
 * lights, and the model is read again after the voice editor, the octave window or the
 * multi-editor closes.
 */
#include "MixingConsoleDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "ChannelIcons.h"
#include "VoiceEditDlg.h"
#include "MessageIds.h"
#include "gs/Names.h"
#include "OctaveChangeDlg.h"

namespace {
// The caption of the master label for each fader mode, indexed like FaderMode and like the mode
// buttons.
const char* const kModeNames[4] = {"VOL", "REV", "CHOR", "VARI"};

// std::nearbyint rounds in the current rounding mode; in the default mode halves go to the even
// neighbour, so 75.5 gives 76 and 74.5 gives 74.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The colour value keeps red in its low byte, green in the next byte and blue in the third, so
// 0x0000FF is red and 0xFF0000 is blue.
QColor FromColorRef(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Slot of the model's Sound array that a voice editor bar edits.
size_t SoundSlotOfBar(size_t bar) {
  // Finds the bar's controller among the model's sound controllers and returns its position in
  // that list.
  const int controller = TVoiceEditDlg::kBarControllers[bar];
  return static_cast<size_t>(std::find(mixer::kSoundControllers.begin(), mixer::kSoundControllers.end(), controller) -
                             mixer::kSoundControllers.begin());
}

// A small round lamp for the note lights and the switches.
QIcon Lamp(const QColor& colour, int size = 12) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(colour.darker(160));
  p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  return QIcon(pm);
}
}  // namespace

// --- sliders and the master bar ---------------------------------------------------------

void TStripSlider::SetThumbShown(bool shown) {
  thumb_ = shown;
  update();
}

void TStripSlider::paintEvent(QPaintEvent* event) {
  // With the thumb hidden, only the groove and the ticks are drawn, and presses and the wheel
  // below are ignored. The refresh methods hide the thumb for a channel without notes and for a
  // pan set late in the song, so the user cannot move such a value by hand.
  if (thumb_) {
    TSelectionSlider::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
  style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
}

void TStripSlider::mousePressEvent(QMouseEvent* event) {
  if (thumb_) TSelectionSlider::mousePressEvent(event);
}

void TStripSlider::wheelEvent(QWheelEvent* event) {
  if (thumb_) TSelectionSlider::wheelEvent(event);
}

TMasterBar::TMasterBar(QWidget* parent) : QWidget(parent) { setObjectName("SumaBar"); }

void TMasterBar::SetLevel(int level, uint32_t colourRef) {
  // The level is kept within 0..127, the range that paintEvent scales against.
  level_ = std::clamp(level, 0, 127);
  colour_ = colourRef;
  update();
}

void TMasterBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x30, 0x30, 0x38));
  // The fill height scales the inner height by level / 127. In the 137-pixel bar used here, 127
  // fills 133 pixels and 64 fills 67.
  const int h = (height() - 4) * level_ / 127;
  p.fillRect(QRect(2, height() - 2 - h, width() - 4, h), FromColorRef(colour_));
  p.setPen(QColor(0x80, 0x80, 0x88));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TMasterBar::mousePressEvent(QMouseEvent* event) {
  const double y = event->position().y();
  // Only the two ends of the bar react; a press between 40 and 90 pixels does nothing.
  if (y < 40) emit Louder();
  else if (y > 90) emit Softer();
}

// --- the window --------------------------------------------------------------------------

uint32_t TMixingConsoleDlg::MasterColour(int n, bool none) {
  // Maps the master level to a colour running from blue (0) through cyan (32), green (64) and
  // yellow (96) to red (127), in the byte order FromColorRef reads; `none` gives black. Between
  // those points a single component moves: 16 gives 0xFF8000 (blue with half green), 80 gives
  // 0xFF80 (green with half red) and 127 gives 0x7FF (red).
  if (none) return 0;
  n = std::clamp(n, 0, 127);
  if (n == 0) return 0xFF0000;
  if (n < 32) return 0xFF0000 + n * 2048;
  if (n == 32) return 0xFFFF00;
  if (n < 64) return 0x1FFFF00 - n * 524288;
  if (n == 64) return 0x00FF00;
  if (n < 96) return 0xFD00 + n * 8;
  if (n == 96) return 0x00FFFF;
  return 0x3FFFF - n * 2048;
}

QString TMixingConsoleDlg::PanHint(int v) {
  // Values 61 to 66 all read C. Values 0 to 60 read L60 down to L0, and values 67 to 127 read R0
  // up to R60.
  if (v <= 60) return QStringLiteral("L%1").arg(60 - v);
  if (v <= 66) return QStringLiteral("C");
  return QStringLiteral("R%1").arg(v - 67);
}

TMixingConsoleDlg::TMixingConsoleDlg(const TDlgEnv& env, const TWindowPlayerEnv& player, TVoiceEditDlg* voiceEditor,
                         TOctaveChangeDlg* octave, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      env_(env),
      playerEnv_(player),
      voiceEditor_(voiceEditor),
      octave_(octave) {
  setObjectName("TMixingConsoleDlg");
  setWindowTitle(env_.Text(msg::MixerCaption));
  // The window has a fixed size, and every child below is placed by absolute geometry in it.
  setFixedSize(856, 540);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(201, 201, 205));
  setPalette(pal);

  auto* modes = new QButtonGroup(this);
  const char* modeNames[4] = {"VolumeBtn", "RevervBtn", "ChorusBtn", "VariationBtn"};
  QToolButton** modeButtons[4] = {&VolumeBtn, &RevervBtn, &ChorusBtn, &VariationBtn};
  for (int m = 0; m < 4; ++m) {
    auto* b = new QToolButton(this);
    b->setObjectName(modeNames[m]);
    // The four captions come from four consecutive message ids starting at MixerVolume, and each
    // button's id in the group is its mode index.
    b->setText(env_.Text(msg::MixerVolume + m));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setProperty("Tag", m);
    b->setGeometry(8 + 72 * m, 15, 70, 26);
    modes->addButton(b, m);
    *modeButtons[m] = b;
  }
  VolumeBtn->setChecked(true);
  // idClicked passes the mode index, which SetFaderMode takes as it is.
  connect(modes, &QButtonGroup::idClicked, this, [this](int m) { SetFaderMode(m); });

  ZastosujBtn = new QPushButton(env_.Text(msg::Apply), this);
  ZastosujBtn->setObjectName("ZastosujBtn");
  ZastosujBtn->setGeometry(617, 3, 115, 32);
  ZamknijBtn = new QPushButton(env_.Text(msg::CloseCaption), this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  ZamknijBtn->setGeometry(733, 3, 115, 32);
  connect(ZastosujBtn, &QPushButton::clicked, this, [this] { Apply(); });
  // Closing offers to apply pending changes first, then leaves with no next window.
  connect(ZamknijBtn, &QPushButton::clicked, this, [this] {
    AskAndApply();
    Leave(QDialog::Accepted, 0);
  });

  for (int c = 0; c < 16; ++c) BuildStrip(c);

  MasterGrp = new QGroupBox(env_.Text(msg::MixerMaster), this);
  MasterGrp->setObjectName("MasterGrp");
  MasterGrp->setGeometry(776, 46, 72, 248);
  TypLbl = new QLabel(QString::fromLatin1(kModeNames[0]), MasterGrp);
  TypLbl->setObjectName("TypLbl");
  TypLbl->setGeometry(4, 22, 64, 16);
  TypLbl->setAlignment(Qt::AlignCenter);
  QFont bold = TypLbl->font();
  bold.setBold(true);
  TypLbl->setFont(bold);
  TypLbl->setStyleSheet(QStringLiteral("color: #800000"));
  MS = new QLabel(QStringLiteral("---"), MasterGrp);
  MS->setObjectName("MS");
  MS->setGeometry(4, 46, 64, 18);
  MS->setAlignment(Qt::AlignCenter);
  MS->setFont(bold);
  SumaBar = new TMasterBar(MasterGrp);
  SumaBar->setGeometry(23, 76, 26, 137);
  SumaBar->setToolTip(env_.Text(msg::LouderSofter));
  connect(SumaBar, &TMasterBar::Louder, this, [this] { MasterStep(true); });
  connect(SumaBar, &TMasterBar::Softer, this, [this] { MasterStep(false); });
  AllBtn = new QToolButton(MasterGrp);
  AllBtn->setObjectName("AllBtn");
  AllBtn->setText(QStringLiteral("A"));
  AllBtn->setToolTip(env_.Text(msg::CheckAllChannels));
  AllBtn->setGeometry(13, 219, 21, 21);
  RevBtn = new QToolButton(MasterGrp);
  RevBtn->setObjectName("RevBtn");
  RevBtn->setText(QStringLiteral("R"));
  RevBtn->setToolTip(env_.Text(msg::InvertChecks));
  RevBtn->setGeometry(37, 219, 21, 21);
  connect(AllBtn, &QToolButton::clicked, this, [this] {
    // Only visible strips, which are the channels with notes, are checked or inverted, so hidden
    // channels stay out of the master group.
    for (TStrip& s : Strips)
      if (!s.Ch->isHidden()) s.Chck->setChecked(true);
    UpdateMaster();
  });
  connect(RevBtn, &QToolButton::clicked, this, [this] {
    for (TStrip& s : Strips)
      if (!s.Ch->isHidden()) s.Chck->setChecked(!s.Chck->isChecked());
    UpdateMaster();
  });

  // Captions for the five rows of strip figures, taken from five consecutive message ids starting
  // at MixerMaxVelocity.
  const int rowY[5] = {318, 335, 352, 399, 417};
  for (int r = 0; r < 5; ++r) {
    auto* l = new QLabel(env_.Text(msg::MixerMaxVelocity + r), this);
    l->setObjectName(QStringLiteral("RowLbl%1").arg(r));
    l->setGeometry(780, rowY[r], 76, 13);
  }
  PlayAllBtn = new QToolButton(this);
  PlayAllBtn->setObjectName("PlayAllBtn");
  PlayAllBtn->setToolTip(env_.Text(msg::PlayAllChannels));
  PlayAllBtn->setText(env_.Text(msg::AllShort));
  PlayAllBtn->setGeometry(778, 442, 34, 25);
  PlayMultiSoloBtn = new QToolButton(this);
  PlayMultiSoloBtn->setObjectName("PlayMultiSoloBtn");
  PlayMultiSoloBtn->setToolTip(env_.Text(msg::PlayCheckedChannels));
  PlayMultiSoloBtn->setText(env_.Text(msg::MultiShort));
  PlayMultiSoloBtn->setGeometry(813, 442, 40, 25);
  connect(PlayAllBtn, &QToolButton::clicked, this, [this] {
    // These buttons only change the mutes of a song that is playing; when the player is stopped
    // they do nothing.
    if (!Playing()) return;
    // Each channel is posted with 0x10000 added, the form the solo lamp uses for the one channel
    // it keeps.
    for (int i = 0; i < 16; ++i) Post(PlayerCmd::Mute, i + 0x10000);
  });
  connect(PlayMultiSoloBtn, &QToolButton::clicked, this, [this] {
    if (!Playing()) return;
    // Channels remembered in MuteMemory get the 0x10000 form, and the rest get the plain channel
    // number that the mute lamp posts.
    for (int i = 0; i < 16; ++i) Post(PlayerCmd::Mute, MuteMemory[static_cast<size_t>(i)] ? i + 0x10000 : i);
  });

  // The console has its own solo and all-channel switches.
  TPlayerButtonsOptions buttons;
  buttons.Buttons &= ~(TPlayerButtonsOptions::Solo | TPlayerButtonsOptions::PlayChannel);
  Player = new TPlayerButtons(this, buttons);
  Player->SetEnv(playerEnv_);
  Player->setGeometry(242, 499, 400, 32);
  Player->TaktEdit->setToolTip(env_.Text(msg::BarFrom));

  timer_ = new QTimer(this);
  timer_->setInterval(125);
  // Each tick counts down the note lights that are shown. Activity sets a light's count to 2, so
  // without more activity the light goes out on the third tick, 250 to 375 ms later.
  connect(timer_, &QTimer::timeout, this, [this] {
    for (TStrip& s : Strips) {
      if (s.NL->isHidden()) continue;
      if (--s.Countdown < 0) s.NL->hide();
    }
  });
  MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons buttons) {
    return QMessageBox::question(this, caption, text, buttons);
  };
}

TMixingConsoleDlg::~TMixingConsoleDlg() = default;

void TMixingConsoleDlg::BuildStrip(int c) {
  TStrip& s = Strips[static_cast<size_t>(c)];
  // Two-digit channel numbers for the object names: channel 0 gives "01", so the names run from
  // Ch01 to Ch16.
  const QString n = QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0'));
  s.Ch = new QGroupBox(QString::number(c + 1), this);
  s.Ch->setObjectName(QStringLiteral("Ch") + n);
  s.Ch->setGeometry(8 + 48 * c, 46, 49, 440);
  QWidget* g = s.Ch;
  s.PGBtn = new QToolButton(g);
  s.PGBtn->setObjectName(QStringLiteral("PG%1Btn").arg(n));
  s.PGBtn->setGeometry(7, 13, 35, 34);
  s.PGBtn->setIconSize(QSize(30, 30));
  s.PGBtn->setProperty("Tag", c);
  // The filter catches right clicks on the voice button; see eventFilter.
  s.PGBtn->installEventFilter(this);
  connect(s.PGBtn, &QToolButton::clicked, this, [this, c] { EditVoice(c); });
  s.MImg = new QLabel(g);
  s.MImg->setObjectName(QStringLiteral("M%1img").arg(n));
  s.MImg->setGeometry(9, 16, 4, 12);
  s.MImg->setStyleSheet(QStringLiteral("background: #C00000"));
  s.MImg->setToolTip(env_.Text(msg::LateProgramChange));
  s.MImg->hide();
  s.NL = new QLabel(g);
  s.NL->setObjectName(QStringLiteral("NL%1").arg(n));
  s.NL->setGeometry(32, 38, 6, 6);
  s.NL->setStyleSheet(QStringLiteral("background: #20FF20; border-radius: 3px"));
  s.NL->hide();
  s.EV = new QLineEdit(QStringLiteral("0"), g);
  s.EV->setObjectName(QStringLiteral("EV%1").arg(n));
  s.EV->setGeometry(11, 52, 27, 22);
  s.EV->setMaxLength(3);
  s.EV->setAlignment(Qt::AlignCenter);
  s.EV->setProperty("Tag", c);
  // The filter limits which keys the level field accepts.
  s.EV->installEventFilter(this);
  connect(s.EV, &QLineEdit::textEdited, this, [this, c] { EditTyped(c); });
  s.Bar = new TStripSlider(Qt::Vertical, g);
  s.Bar->setObjectName(QStringLiteral("Bar%1").arg(n));
  s.Bar->setGeometry(7, 74, 36, 150);
  // Bar values are negated levels, so a level of 100 is the value -100.
  s.Bar->setRange(-127, 0);
  s.Bar->setInvertedAppearance(true);  // -127 (a level of 127) at the top
  s.Bar->setTickPosition(QSlider::TicksBothSides);
  s.Bar->setTickInterval(16);
  s.Bar->SetSelection(-127, -100);
  s.Bar->setProperty("Tag", c);
  connect(s.Bar, &QSlider::valueChanged, this, [this, c](int p) { FaderMoved(c, p); });
  s.Chck = new QCheckBox(g);
  s.Chck->setObjectName(QStringLiteral("Chck%1").arg(n));
  s.Chck->setGeometry(18, 224, 18, 16);
  s.Chck->setProperty("Tag", c);
  connect(s.Chck, &QCheckBox::toggled, this, [this] { UpdateMaster(); });
  s.PanBar = new TStripSlider(Qt::Horizontal, g);
  s.PanBar->setObjectName(QStringLiteral("PanBar%1").arg(n));
  s.PanBar->setGeometry(1, 240, 47, 30);
  s.PanBar->setRange(0, 127);
  // The pan starts at 64, the MIDI centre.
  s.PanBar->setValue(64);
  s.PanBar->setToolTip(QStringLiteral("C"));
  s.PanBar->SetSelection(48, 80);
  s.PanBar->setProperty("Tag", c);
  connect(s.PanBar, &QSlider::valueChanged, this, [this, c](int p) { PanMoved(c, p); });
  auto label = [g](const QString& name, int y, int w) {
    auto* l = new QLabel(g);
    l->setObjectName(name);
    l->setGeometry((49 - w) / 2, y, w, 13);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  s.LmaxCh = label(QStringLiteral("LmaxCh%1").arg(n), 272, 24);
  s.LsrCh = label(QStringLiteral("LsrCh%1").arg(n), 289, 24);
  s.LminCh = label(QStringLiteral("LminCh%1").arg(n), 306, 24);
  s.OctvBtn = new QToolButton(g);
  s.OctvBtn->setObjectName(QStringLiteral("Octv%1Btn").arg(n));
  s.OctvBtn->setGeometry(5, 330, 38, 18);
  s.OctvBtn->setText(QStringLiteral("8va"));
  s.OctvBtn->setToolTip(env_.Text(msg::OctaveCaption).section(QLatin1Char(','), 0, 0));
  s.OctvBtn->setProperty("Tag", c);
  connect(s.OctvBtn, &QToolButton::clicked, this, [this, c] { ChangeOctave(c); });
  s.SmaxCh = label(QStringLiteral("SmaxCh%1").arg(n), 353, 30);
  s.SminCh = label(QStringLiteral("SminCh%1").arg(n), 371, 30);
  // Builds a lamp button whose icon is h - 5 pixels across and whose tooltip is the message
  // `hint`.
  auto lamp = [this, g, c](const QString& name, const QColor& colour, int y, int h, int hint) {
    auto* b = new QToolButton(g);
    b->setObjectName(name);
    b->setGeometry(15, y, 18, h);
    b->setIcon(Lamp(colour, h - 5));
    b->setAutoRaise(true);
    b->setToolTip(env_.Text(hint));
    b->setProperty("Tag", c);
    return b;
  };
  s.OnI = lamp(QStringLiteral("OnI%1").arg(n), QColor(0x70, 0x70, 0x70), 400, 17, msg::SilentPlay);
  s.OfI = lamp(QStringLiteral("OfI%1").arg(n), QColor(0x20, 0xE0, 0x20), 400, 17, msg::SoundingMute);
  s.So = lamp(QStringLiteral("So%1").arg(n), QColor(0xF0, 0xC0, 0x20), 418, 11, msg::Solo);
  // ShowSounding shows only one of OnI and OfI at a time; So shows while a song plays (Started)
  // and hides when it stops.
  s.OfI->hide();
  s.So->hide();
  connect(s.OnI, &QToolButton::clicked, this, [this, c] {
    // While playing, this posts a mute command with 0x10000 added and arms MuteMemory to be taken
    // again at the next Unmuted notice. While stopped, it marks the channel in MuteMemory and
    // starts the player with the channel number plus 0x10000.
    if (Playing()) {
      MuteMemoryArmed = true;
      Post(PlayerCmd::Mute, c + 0x10000);
    } else {
      MuteMemory[static_cast<size_t>(c)] = true;
      Post(PlayerCmd::Start, 0x10000 + c);
    }
  });
  connect(s.OfI, &QToolButton::clicked, this, [this, c] {
    MuteMemoryArmed = true;
    Post(PlayerCmd::Mute, c);
  });
  connect(s.So, &QToolButton::clicked, this, [this, c] {
    // The clicked channel gets the 0x10000 form and every other channel gets the plain form.
    for (int i = 0; i < 16; ++i) Post(PlayerCmd::Mute, i == c ? i + 0x10000 : i);
  });
}

// Without a player the console behaves as stopped and posts nothing.
bool TMixingConsoleDlg::Playing() const { return playerEnv_.Player && playerEnv_.Player->IsPlaying(); }

void TMixingConsoleDlg::Post(PlayerCmd code, int param) const {
  if (playerEnv_.Player) playerEnv_.Player->Command(code, param);
}

void TMixingConsoleDlg::Send(uint8_t status, uint8_t data1, uint8_t data2) const { env_.Preview({status, data1, data2}); }

int TMixingConsoleDlg::exec() {
  // next_ goes back to 0 so a value from an earlier showing is not returned; the check group is
  // reset to every channel with notes.
  next_ = 0;
  ShowSetup(true);
  Player->Sync();
  // When the window opens during playback, the lamps show the channels the player has on now.
  if (Playing()) {
    int mask = 0;
    for (int c = 0; c < 16; ++c)
      if (playerEnv_.Player->ChannelOn(c)) mask |= 1 << c;
    ShowSounding(mask);
  }
  timer_->start();
  // A change made elsewhere while the console is open (another window's
  // Undo, say) moves events: the model follows it at once, so that Apply
  // never writes at indices of an older song.
  const int listener = env_.Session->Subscribe([this] {
    // applying_ skips this reread during Apply, which reads the song again once at its end.
    if (!applying_) ReadSongAgain();
  });
  const int result = QDialog::exec();
  // The subscription lasts only while the window is shown.
  env_.Session->Unsubscribe(listener);
  timer_->stop();
  return result;
}

void TMixingConsoleDlg::ShowSetup(bool checkGroup) {
  // ShowSetup builds the model with ReadSetup; ReadSongAgain uses RereadSetup instead, for the
  // calls that must keep the console's unapplied settings.
  ReadSetup(env_.Session->Song(), Setup);
  RefreshAll(checkGroup);
}

void TMixingConsoleDlg::ReadSongAgain() {
  RereadSetup(env_.Session->Song(), Setup);
  RefreshAll();
}

void TMixingConsoleDlg::RefreshAll(bool checkGroup) {
  // Faders go last because RefreshFaders recomputes the master from the checks that
  // RefreshVelocities has just set.
  RefreshIcons();
  RefreshPans();
  RefreshNoteLabels();
  RefreshVelocities(checkGroup);
  RefreshFaders();
}

void TMixingConsoleDlg::RefreshIcons() {
  for (size_t c = 0; c < 16; ++c) {
    TStrip& s = Strips[c];
    const TChannelSetup& ch = Setup.ChannelSetup[c];
    // The late-program mark is updated for every channel, but the icon and hint only for channels
    // with notes, whose strips are the ones shown.
    s.MImg->setVisible(ch.LateProgram);
    if (Setup.Notes[c].NoteOns == 0) continue;
    // A rhythm byte no voice type has plays as a normal part.
    const int mode = ch.RhythmMode <= 2 ? ch.RhythmMode : 0;
    const QString text = ChannelIconText(mode, ch.Program);
    s.PGBtn->setIcon(QIcon(ChannelIcon(text.section('#', 0, 0), 30)));
    s.PGBtn->setToolTip(ChannelIconHint(mode, ch.BankMsb, ch.BankLsb, ch.Program));
  }
}

void TMixingConsoleDlg::RefreshPans() {
  for (size_t c = 0; c < 16; ++c) {
    TStrip& s = Strips[c];
    const TChannelSetup& ch = Setup.ChannelSetup[c];
    // The pan thumb shows only where the channel has notes and its pan event is not kLate;
    // otherwise the bar keeps its old value and cannot be moved.
    const bool shown = Setup.Notes[c].NoteOns > 0 && ch.PanEvent != mixer::kLate;
    s.PanBar->SetThumbShown(shown);
    // setValue emits valueChanged only on a real change, and then PanMoved stores the same pan
    // back and sends it to the instrument.
    if (shown) s.PanBar->setValue(ch.Pan);
  }
}

void TMixingConsoleDlg::RefreshNoteLabels() {
  for (size_t c = 0; c < 16; ++c) {
    TStrip& s = Strips[c];
    if (Setup.Notes[c].NoteOns == 0) continue;
    // KeyRange packs the highest note in its high byte and the lowest in its low byte, so 0x5430
    // gives 84 and 48.
    const int high = Setup.ChannelSetup[c].KeyRange >> 8, low = Setup.ChannelSetup[c].KeyRange & 0xFF;
    s.SmaxCh->setText(QString::fromLatin1(NoteName(high)));
    s.SmaxCh->setToolTip(QString::number(high));
    s.SminCh->setText(QString::fromLatin1(NoteName(low)));
    s.SminCh->setToolTip(QString::number(low));
  }
}

void TMixingConsoleDlg::RefreshVelocities(bool checkGroup) {
  for (size_t c = 0; c < 16; ++c) {
    TStrip& s = Strips[c];
    const TKeyStats& n = Setup.Notes[c];
    const bool notes = n.NoteOns > 0;
    // Strips of channels without notes are hidden.
    s.Ch->setVisible(notes);
    // The master group starts as every channel with notes when the window
    // shows; after that it is the user's (a channel without notes leaves it).
    if (checkGroup || !notes) {
      // Signals are blocked so that each toggle does not run UpdateMaster; RefreshFaders updates
      // the master once at its end.
      s.Chck->blockSignals(true);
      s.Chck->setChecked(notes);
      s.Chck->blockSignals(false);
    }
    if (!notes) continue;
    s.LmaxCh->setText(QString::number(n.HighVelocity));
    s.LsrCh->setText(QString::number(n.AvgVelocity));
    s.LminCh->setText(QString::number(n.LowVelocity));
  }
}

void TMixingConsoleDlg::RefreshFaders() {
  // faderGuard_ is false while the bars are set from the model, so FaderMoved does not write the
  // rounded bar value over the model's float level. It becomes true again at the end.
  faderGuard_ = false;
  // The controller the faders send to the instrument follows the fader mode.
  liveController_ = mixer::kLevelControllers[static_cast<size_t>(FaderMode)];
  TypLbl->setText(QString::fromLatin1(kModeNames[FaderMode]));
  for (size_t c = 0; c < 16; ++c) {
    TStrip& s = Strips[c];
    const bool notes = Setup.Notes[c].NoteOns > 0;
    s.Bar->SetThumbShown(notes);
    if (!notes) continue;
    // Model levels are floats that MasterStep scales, so they are rounded and clamped here: 131.6
    // shows on the bar as -127. setValue emits nothing when the value is unchanged, which is why
    // FaderMoved is called directly in that case.
    const int p = -std::clamp(RoundHalfEven(Setup.ChannelSetup[c].Level(FaderMode)), 0, 127);
    if (s.Bar->value() == p)
      FaderMoved(static_cast<int>(c), p);  // the field and the instrument follow all the same
    else
      s.Bar->setValue(p);
  }
  UpdateMaster();
  faderGuard_ = true;
}

void TMixingConsoleDlg::SetFaderMode(int mode) {
  // The mode is clamped to 0..3. Checking the matching button keeps the group in step when the
  // mode is set from code instead of a click.
  FaderMode = std::clamp(mode, 0, 3);
  QToolButton* buttons[4] = {VolumeBtn, RevervBtn, ChorusBtn, VariationBtn};
  buttons[FaderMode]->setChecked(true);
  RefreshFaders();
}

void TMixingConsoleDlg::FaderMoved(int c, int p) {
  TStrip& s = Strips[static_cast<size_t>(c)];
  const int v = -p;
  // Only a move by the user, or a typed value, changes the model; RefreshFaders and MasterStep
  // clear faderGuard_ while they move the bars.
  if (faderGuard_) {
    Setup.ChannelSetup[static_cast<size_t>(c)].Level(FaderMode) = static_cast<float>(v);
    UpdateMaster();
  }
  // When the move comes from typing, the field is left as typed, so "200" stays in the field while
  // the bar goes to 127.
  if (!fromEdit_[static_cast<size_t>(c)]) s.EV->setText(QString::number(v));
  // The controller message goes out only for channels with notes; 0xB0 plus the channel is a
  // control change on that channel.
  if (s.Bar->ThumbShown())
    Send(static_cast<uint8_t>(0xB0 + c), static_cast<uint8_t>(liveController_), static_cast<uint8_t>(v));
}

void TMixingConsoleDlg::EditTyped(int c) {
  TStrip& s = Strips[static_cast<size_t>(c)];
  bool ok = false;
  int v = s.EV->text().toInt(&ok);
  // Text that is not a number, including an empty field, counts as 1, and numbers out of range are
  // clamped, so 300 moves the bar to 127.
  if (!ok) v = 1;
  fromEdit_[static_cast<size_t>(c)] = true;
  // fromEdit_ is set only around setValue, so FaderMoved, run at once through valueChanged, knows
  // not to rewrite the field.
  s.Bar->setValue(-std::clamp(v, 0, 127));
  fromEdit_[static_cast<size_t>(c)] = false;
}

void TMixingConsoleDlg::PanMoved(int c, int p) {
  TStrip& s = Strips[static_cast<size_t>(c)];
  // Pan is stored even during refreshes, where the value is the one the model already holds.
  Setup.ChannelSetup[static_cast<size_t>(c)].Pan = static_cast<uint8_t>(p);
  s.PanBar->setToolTip(PanHint(p));
  // Controller 10 is the MIDI pan controller.
  if (s.PanBar->ThumbShown()) Send(static_cast<uint8_t>(0xB0 + c), 10, static_cast<uint8_t>(p));
}

void TMixingConsoleDlg::UpdateMaster() {
  int sum = 0, count = 0;
  for (const TStrip& s : Strips) {
    // Unchecked channels and channels at level 0 do not count toward the average.
    if (!s.Chck->isChecked() || s.Bar->value() == 0) continue;
    sum += -s.Bar->value();
    ++count;
  }
  if (count == 0) {
    MS->setText(QStringLiteral("---"));
    SumaBar->SetLevel(0, MasterColour(0, true));
    return;
  }
  // For example, levels 100 and 51 average 75.5, which shows as 76.
  const int n = RoundHalfEven(static_cast<double>(sum) / count);
  MS->setText(QString::number(n));
  SumaBar->SetLevel(n, MasterColour(n));
}

void TMixingConsoleDlg::MasterStep(bool louder) {
  faderGuard_ = false;
  for (size_t c = 0; c < 16; ++c) {
    TStrip& s = Strips[c];
    // Only checked channels with notes are scaled.
    if (!s.Chck->isChecked() || !s.Bar->ThumbShown()) continue;
    float& level = Setup.ChannelSetup[c].Level(FaderMode);
    // A level of 100 becomes 105.3 when louder or 95 when softer; a level of 0 never changes.
    level *= louder ? 1.053f : 0.95f;
    s.Bar->setValue(-RoundHalfEven(level));  // the bar stops at its ends; the model keeps the rest
  }
  UpdateMaster();
  faderGuard_ = true;
}

void TMixingConsoleDlg::Apply() {
  TSongEngine& song = env_.Session->Song();
  // Apply's own changes are no news to the model: it is read again at the end.
  const QScopedValueRollback<bool> applying(applying_, true);
  const std::string name = env_.Text(msg::MixerCaption).toStdString();
  std::vector<TCellWrite> cells;
  // The values written where their events already stand go in first, with no undo step.
  for (const TSetupCellWrite& w : SetupValueWrites(song, Setup)) cells.push_back({w.Index, w.Cell, w.Value});
  // Values in place go in while the song plays; the player never reads a half-written event.
  if (!cells.empty()) env_.Session->WriteValues(cells, EditUndo::None, name);
  // SetupChanged decides whether finish inserts any missing setup events; finish appends the
  // report in either case.
  const bool missing = SetupChanged(Setup);
  auto finish = [this, missing](TSongEngine& s) {
    TSetupInsertResult result;
    if (missing) result = InsertMissingSetup(s, Setup);
    s.Report.push_back(SetupReport(s, result));
    return missing;
  };
  // Inserting stops the player first; a rhythm message changed where it stands need not.
  if (missing && SetupNeedsInsert(song, Setup))
    env_.Session->RunCommand(finish, EditUndo::None, name);
  else
    env_.Session->ChangeStructure(finish, EditUndo::None, WhilePlaying::KeepPlaying, name);
  // The model is read again from the song as it now stands.
  ShowSetup();
}

void TMixingConsoleDlg::AskAndApply() {
  // With nothing pending, no question is asked.
  if (!SetupChanged(Setup)) return;
  if (MessageBox(env_.Text(msg::ApplyPendingChanges), env_.Text(msg::Confirm), QMessageBox::Yes | QMessageBox::No) ==
      QMessageBox::Yes)
    Apply();
}

void TMixingConsoleDlg::Leave(int result, int next) {
  next_ = next;
  done(result);
}

void TMixingConsoleDlg::EditVoice(int c) {
  // Without a voice editor, the click does nothing.
  if (!voiceEditor_) return;
  TChannelSetup& ch = Setup.ChannelSetup[static_cast<size_t>(c)];
  TVoiceEditDlg& v = *voiceEditor_;
  v.Channel = c;
  v.Program = ch.Program;
  v.Lsb = ch.BankLsb;
  v.Msb = ch.BankMsb;
  v.VoiceType = ch.RhythmMode;
  for (size_t b = 0; b < 8; ++b) {
    // The editor's eight bars map onto the model's sound slots by controller number.
    const size_t slot = SoundSlotOfBar(b);
    v.SoundValues[b] = ch.Sound[slot];
    v.SoundStates[b] = ch.SoundEvent[slot];
  }
  // The mute lamps tell the editor which channels are sounding now.
  for (size_t i = 0; i < 16; ++i) v.Audible[i] = !Strips[i].OfI->isHidden();
  v.DrumKeySetup = &Setup.DrumKeySetup;
  // A paused player, shown by its pause-off button, is resumed before the editor opens.
  if (!Player->PauseOfBtn->isHidden()) Post(PlayerCmd::Resume, 0);
  // A key change there that stops the song puts the bar into this window's bar field too.
  v.TellOpener = [this](int code, int param) { Player->OnNote(code, param); };
  const int result = v.exec();
  // Cleared afterwards, so the closed editor no longer calls back into this window.
  v.TellOpener = nullptr;
  // Whatever the editor did to the song (its panel, its undo), the model is
  // read again; the console's unapplied settings stay.
  if (result != QDialog::Accepted) {
    ReadSongAgain();
    return;
  }
  TSavedSetup& saved = Setup.Saved[static_cast<size_t>(c)];
  // A changed voice marks the saved program and bank as replaced, before the model takes the new
  // values.
  if (v.Program != ch.Program || v.Lsb != ch.BankLsb || v.Msb != ch.BankMsb)
    saved.Program = saved.BankMsb = saved.BankLsb = mixer::kVoiceReplaced;
  // The editor's values are cut to 7 bits before the model stores them.
  ch.Program = static_cast<uint8_t>(v.Program & 0x7F);
  ch.BankLsb = static_cast<uint8_t>(v.Lsb & 0x7F);
  ch.BankMsb = static_cast<uint8_t>(v.Msb & 0x7F);
  ch.RhythmMode = static_cast<uint8_t>(v.VoiceType);
  for (size_t b = 0; b < 8; ++b) ch.Sound[SoundSlotOfBar(b)] = v.SoundValues[b];
  ReadSongAgain();
}

void TMixingConsoleDlg::ChangeOctave(int c) {
  if (!octave_) return;
  // The octave window works on the model's key range for the channel.
  octave_->Channel = c;
  octave_->KeyRange = Setup.ChannelSetup[static_cast<size_t>(c)].KeyRange;
  // The bar being played goes to the console's bar field before the change stops the player.
  octave_->PlayerStopping = [this] { Player->AskCurrentBar(); };
  octave_->exec();
  octave_->PlayerStopping = nullptr;
  // Its Apply moves notes, its Undo may bring back a much older song: either
  // way the model is read again, keeping the unapplied settings.
  ReadSongAgain();
}

void TMixingConsoleDlg::ShowSounding(int mask) {
  for (int c = 0; c < 16; ++c) {
    // Bit c set means channel c is sounding: its green lamp shows and its grey lamp hides.
    const bool on = mask & (1 << c);
    Strips[static_cast<size_t>(c)].OfI->setVisible(on);
    Strips[static_cast<size_t>(c)].OnI->setVisible(!on);
  }
}

void TMixingConsoleDlg::OnPlayerNote(int code, int param) {
  // The player buttons handle every notice first, and the console then updates its own lamps.
  Player->OnNote(code, param);
  switch (code) {
    case static_cast<int>(PlayerNote::Started):
      // For Started, param is the mask of sounding channels, and the solo lamps appear while the
      // song plays.
      ShowSounding(param);
      for (TStrip& s : Strips) s.So->show();
      break;
    case static_cast<int>(PlayerNote::Unmuted):
      ShowSounding(param);
      // After a lamp click has armed it, the next Unmuted notice takes MuteMemory again from the
      // lamps now shown, so the Multi button later brings back that set of channels.
      if (MuteMemoryArmed) {
        MuteMemoryArmed = false;
        for (size_t c = 0; c < 16; ++c) MuteMemory[c] = !Strips[c].OfI->isHidden();
      }
      break;
    case static_cast<int>(PlayerNote::Activity):
      for (size_t c = 0; c < 16; ++c) {
        // Bit c of param marks activity on channel c, which lights its note light.
        if (!(param & (1 << c))) continue;
        Strips[c].NL->show();
        Strips[c].Countdown = 2;
      }
      break;
    case static_cast<int>(PlayerNote::State):
      // On stop, every strip goes back to the silent lamp and its solo lamp hides.
      if (param == playstate::Stopped) {
        for (TStrip& s : Strips) {
          s.OnI->show();
          s.OfI->hide();
          s.So->hide();
        }
      }
      break;
    default: break;
  }
}

void TMixingConsoleDlg::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool ctrl = event->modifiers() & Qt::ControlModifier, alt = event->modifiers() & Qt::AltModifier;
  if (key == Qt::Key_Escape) {
    // Unapplied changes are dropped; the instrument keeps what it heard.
    Leave(QDialog::Rejected, 0);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F6) {
    AskAndApply();
    Leave(QDialog::Accepted, 0);
  } else if (key == Qt::Key_F5) {
    AskAndApply();
    // F5 leaves with 5 as the next-window code.
    Leave(QDialog::Accepted, 5);
  } else if (key == Qt::Key_F8) {
    AskAndApply();
    // F8 opens the multi-editor on the channel it shows, and the model is read again afterwards.
    if (OpenMultiEditor) OpenMultiEditor(-1);
    ShowSetup();
  } else if (ctrl && key == Qt::Key_R) {
    if (JumpBack) JumpBack();
  } else if (alt && key == Qt::Key_S) {
    // Alt+S does what the All button does, which has an effect only while the song plays.
    PlayAllBtn->click();
  } else {
    QDialog::keyPressEvent(event);
  }
}

bool TMixingConsoleDlg::eventFilter(QObject* watched, QEvent* event) {
  // A right click on a voice button opens the multi-editor for that strip's channel; returning
  // true consumes the click, so the button does not react to it.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    for (size_t c = 0; c < 16; ++c)
      if (watched == Strips[c].PGBtn) {
        AskAndApply();
        if (OpenMultiEditor) OpenMultiEditor(static_cast<int>(c));
        ShowSetup();
        return true;
      }
  }
  if (event->type() == QEvent::KeyPress) {
    // The level fields take digits, "." and Backspace (and the keys of the window).
    auto* k = static_cast<QKeyEvent*>(event);
    const QString t = k->text();
    const bool editKey = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
                         k->key() == Qt::Key_Delete || k->key() == Qt::Key_Tab;
    // In every watched widget, printable keys other than digits and "." are swallowed, while the
    // editing keys pass: "a" is dropped and "7" is typed.
    if (!t.isEmpty() && t[0].isPrint() && !t[0].isDigit() && t != QStringLiteral(".") && !editKey) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TMixingConsoleDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The desk: a brushed panel, darker at the top where the window is dragged.
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x8A, 0x8E, 0x9A));
  g.setColorAt(0.085, QColor(0xB8, 0xBA, 0xC2));
  g.setColorAt(0.09, QColor(201, 201, 205));
  g.setColorAt(1, QColor(0xB4, 0xB4, 0xBA));
  p.fillRect(rect(), g);
  p.fillRect(QRect(0, 492, width(), 48), QColor(0x9A, 0x9C, 0xA6));
  p.setPen(QColor(0x60, 0x62, 0x6C));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f(QStringLiteral("Times New Roman"));
  f.setBold(true);
  f.setItalic(true);
  f.setPointSizeF(font().pointSizeF() * 2);
  p.setFont(f);
  const int ascent = QFontMetrics(f).ascent();
  // The title is drawn twice, first in black 2 pixels down and to the right, then in light grey,
  // which gives it a shadow.
  p.setPen(Qt::black);
  p.drawText(353, 11 + ascent, windowTitle());
  p.setPen(QColor(212, 208, 200));
  p.drawText(351, 9 + ascent, windowTitle());
}

void TMixingConsoleDlg::mousePressEvent(QMouseEvent* event) {
  // Only a left press in the top 90 pixels starts a window drag. dragFrom_ holds the offset from
  // the window's corner, and (-1, -1) means no drag.
  dragFrom_ = event->button() == Qt::LeftButton && event->position().y() < 90
                  ? event->globalPosition().toPoint() - pos()
                  : QPoint(-1, -1);
  QDialog::mousePressEvent(event);
}

void TMixingConsoleDlg::mouseMoveEvent(QMouseEvent* event) {
  // The window follows the mouse and keeps the offset taken at the press.
  if ((event->buttons() & Qt::LeftButton) && dragFrom_ != QPoint(-1, -1))
    move(event->globalPosition().toPoint() - dragFrom_);
  QDialog::mouseMoveEvent(event);
}
