/*
 * Pairs the velocity panel with a channel player for one channel. The caller sets Channel and the
 * voice fields and then calls Load. Load passes these to the player and the panel, refreshes the
 * panel and switches the channel's preview sound to that voice. Closing through the close button
 * offers to apply pending panel changes. The dialog returns Accepted if anything was applied while
 * it was shown.
 */
#include "EditVelocDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "ChannelPlayer.h"
#include "MessageIds.h"
#include "VelocityPanel.h"

TEditVelocDlg::TEditVelocDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                             QWidget* parent)
    : TEditDlgBase(env, parent) {
  setObjectName("TEditVelocDlg");
  auto* top = new QVBoxLayout(this);
  Panel = new TVelocityPanel(env_, this);
  Panel->Voices = voices;
  Panel->DrumKeys = drumKeys;
  top->addWidget(Panel, 1);
  auto* bottom = new QHBoxLayout;
  Player = new TChannelPlayer(env_.Session->Player(), this);
  ZamknijBtn = new QPushButton(env_.Text(msg::CloseCaption), this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  ZamknijBtn->setAutoDefault(false);
  bottom->addWidget(Player, 1);
  bottom->addWidget(ZamknijBtn);
  top->addLayout(bottom);
  // Enter closes through ZamknijBtn (asking about pending changes); Esc
  // drops them.
  OkBtn = ZamknijBtn;
  connect(ZamknijBtn, &QPushButton::clicked, this, [this] { Close(); });
  // applied_ records any apply during this showing, including one the panel makes by itself before
  // the window closes.
  connect(Panel, &TVelocityPanel::Applied, this, [this] { applied_ = true; });
  // Before the panel edits the song, the player's current bar is taken into the bar field, and
  // then the opener is told that the player is stopping.
  Panel->StopForEdit = [this] {
    Player->TakeBar();
    if (PlayerStopping) PlayerStopping();
  };
  Player->JumpBack = [this] {
    if (JumpBack) JumpBack();
  };
  auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
  connect(jump, &QShortcut::activated, this, [this] {
    if (JumpBack) JumpBack();
  });
  auto* solo = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this);
  connect(solo, &QShortcut::activated, this, [this] { Player->ToggleSolo(); });
  MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons buttons) {
    return QMessageBox::question(this, caption, text, buttons);
  };
  resize(434, 480);
}

void TEditVelocDlg::Load() {
  setWindowTitle(env_.Text(msg::VelocityEditorCaption) + QString::number(Channel + 1));
  // Reset for each showing, so an apply from an earlier showing does not make this one return
  // Accepted.
  applied_ = false;
  Player->Channel = Channel;
  Player->Sync();
  Panel->Channel = Channel;
  Panel->Msb = Msb;
  Panel->Lsb = Lsb;
  Panel->Program = Program;
  Panel->Drum = Drum;
  Panel->Refresh();
  // Previews sound with the channel's own voice.
  if (Msb < 128 && Lsb < 128 && Program < 128) {
    const auto c = static_cast<uint8_t>(Channel & 0xF);
    env_.Preview({static_cast<uint8_t>(0xB0 + c), 0x00, static_cast<uint8_t>(Msb)});
    env_.Preview({static_cast<uint8_t>(0xB0 + c), 0x20, static_cast<uint8_t>(Lsb)});
    env_.Preview({static_cast<uint8_t>(0xC0 + c), static_cast<uint8_t>(Program)});
  }
}

void TEditVelocDlg::OnPlayerNote(int code, int param) { Player->OnPlayerNote(code, param); }

void TEditVelocDlg::Close() {
  if (Panel->Pending() &&
      MessageBox(env_.Text(msg::ApplyPendingChanges), env_.Text(msg::Confirm), QMessageBox::Yes | QMessageBox::No) ==
          QMessageBox::Yes)
    Panel->Apply();
  // Accepted only if the panel applied something during this showing, either earlier or through
  // the answer just given; a No leaves the pending edits unapplied.
  done(applied_ ? QDialog::Accepted : QDialog::Rejected);
}
