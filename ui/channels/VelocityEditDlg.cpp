/*
 * Hosts the velocity and key panel for one channel, above that channel's play buttons and a close
 * button. Load sets the title, syncs the player and hands the channel's voice to the panel. Close
 * offers to apply any pending edits and ends with OK only if some apply changed the song while the
 * window was open.
 */
#include "VelocityEditDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "MessageIds.h"
#include "PlayerButtons.h"
#include "VelocityPanel.h"

TVelocityEditDlg::TVelocityEditDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                             QWidget* parent)
    : TEventEditDlgBase(env, parent) {
  setObjectName("TVelocityEditDlg");
  auto* top = new QVBoxLayout(this);
  Panel = new TVelocityPanel(env_, this);
  Panel->Voices = voices;
  Panel->DrumKeys = drumKeys;
  top->addWidget(Panel, 1);
  auto* bottom = new QHBoxLayout;
  // The channel is read through the lambda at each call, so a later Load with another Channel is
  // picked up.
  Player = Panel->MakePlayer(this, [this] { return Channel; });
  // A stop for an edit tells the bar to this window and to the one that opened it.
  Panel->StopForEdit = [this] { Player->AskCurrentBar(TellOpener); };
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
  connect(Panel, &TVelocityPanel::Applied, this, [this] { applied_ = true; });
  MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons buttons) {
    return QMessageBox::question(this, caption, text, buttons);
  };
  resize(434, 480);
}

void TVelocityEditDlg::Load() {
  setWindowTitle(env_.Text(msg::VelocityEditorCaption) + QString::number(Channel + 1));
  // Reset on each showing, so only applies made during this one count when Close decides the
  // result.
  applied_ = false;
  Player->Sync();
  Panel->ShowVoice(Channel, Program, Msb, Lsb, Drum);
  // Previews sound with the channel's own voice.
  if (Msb < 128 && Lsb < 128 && Program < 128) TVelocityPanel::PreviewVoice(env_, Channel, Program, Msb, Lsb);
}

void TVelocityEditDlg::OnPlayerNote(int code, int param) { Player->OnNote(code, param); }

void TVelocityEditDlg::Close() {
  if (Panel->Pending() &&
      MessageBox(env_.Text(msg::ApplyPendingChanges), env_.Text(msg::Confirm), QMessageBox::Yes | QMessageBox::No) ==
          QMessageBox::Yes)
    Panel->Apply();
  // applied_ is set through Applied, which the panel emits only when an apply changed the song.
  done(applied_ ? QDialog::Accepted : QDialog::Rejected);
}
