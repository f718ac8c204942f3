/*
 * Splits the chosen keys of one channel off into a channel that has no notes. Load builds three
 * lists from the song: the source channel's keys with their note counts (drum names for a rhythm
 * part), the free channels, and the templates. A template pre-selects its keys in the list. A
 * press on a row sounds that key and shows its count, and Apply runs the split as one undoable
 * command. NoteList rows match keys_ and counts_ index for index, and Load rebuilds all three
 * together.
 */
#include "NoteSplitterDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "channels/ChannelManager.h"
#include "text/Cp1250.h"
#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "channels/KeyStats.h"
#include "MessageIds.h"
#include "gs/Names.h"

namespace {
// Key numbers 96 to 127, each followed by a comma; this is the key list of the second fixed
// template for a note part.
const char* const kMegaVoice =
    "96,97,98,99,100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119,120,121,122,"
    "123,124,125,126,127,";
}

TNoteSplitterDlg::TNoteSplitterDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                             const TIniFile* sysExDef, QWidget* parent)
    : TEventEditDlgBase(env, parent), voices_(voices), drumKeys_(drumKeys), sysExDef_(sysExDef) {
  setObjectName("SeparatorDlg");
  setFixedSize(394, 362);
  auto* root = new QVBoxLayout(this);
  NutyGrp = new QGroupBox(this);
  NutyGrp->setObjectName("NutyGrp");
  auto* nuty = new QVBoxLayout(NutyGrp);
  NoteList = new QListWidget(NutyGrp);
  NoteList->setObjectName("NoteList");
  NoteList->setSelectionMode(QAbstractItemView::MultiSelection);
  // The filter on the viewport sees presses and releases on rows, so the clicked key sounds only
  // while the button is held.
  NoteList->viewport()->installEventFilter(this);
  nuty->addWidget(NoteList);
  root->addWidget(NutyGrp, 1);

  auto* row = new QHBoxLayout;
  SzablonyGrp = new QGroupBox(env_.Text(msg::TemplatesGroup), this);
  SzablonyGrp->setObjectName("SzablonyGrp");
  SzablonyCmb = new QComboBox(SzablonyGrp);
  SzablonyCmb->setObjectName("SzablonyCmb");
  (new QVBoxLayout(SzablonyGrp))->addWidget(SzablonyCmb);
  WolneGrp = new QGroupBox(env_.Text(msg::FreeChannelsGroup), this);
  WolneGrp->setObjectName("WolneGrp");
  ChanelCmb = new QComboBox(WolneGrp);
  ChanelCmb->setObjectName("ChanelCmb");
  (new QVBoxLayout(WolneGrp))->addWidget(ChanelCmb);
  row->addWidget(SzablonyGrp, 3);
  row->addWidget(WolneGrp, 2);
  root->addLayout(row);

  auto* bottom = new QHBoxLayout;
  IleGrp = new QGroupBox(env_.Text(msg::OccurrencesGroup), this);
  IleGrp->setObjectName("IleGrp");
  IleLbl = new QLabel(IleGrp);
  IleLbl->setObjectName("IleLbl");
  IleLbl->setMinimumWidth(80);
  (new QVBoxLayout(IleGrp))->addWidget(IleLbl);
  bottom->addWidget(IleGrp);
  bottom->addWidget(MakeButtons(env_.Text(msg::Execute)), 1, Qt::AlignBottom);
  root->addLayout(bottom);

  connect(SzablonyCmb, &QComboBox::currentIndexChanged, this, [this](int i) { SelectTemplate(i); });
}

void TNoteSplitterDlg::Load() {
  const TSongEngine& s = song();
  // A nonzero RhythmMode treats the source as a drum part, which brings drum names for keys and
  // the [DRUM] templates.
  const bool drums = RhythmMode != 0;
  IleLbl->clear();
  ChanelCmb->clear();
  const TChannelSummaries sum = ChannelSummaries(s);
  // Only channels with no notes are offered as targets. Each item reads as the channel word plus a
  // one-based number, which Apply parses back.
  for (int c = 0; c < 16; ++c)
    if (sum[static_cast<size_t>(c)].Notes == 0) ChanelCmb->addItem(env_.Text(msg::Channel) + QStringLiteral(" %1").arg(c + 1));
  if (ChanelCmb->count() > 0) ChanelCmb->setCurrentIndex(0);

  // Key lines, highest key first.
  const auto stats = ChannelKeyStats(s.SongEvents, Source);
  // Without voice data the map stays "X". The bank number is MSB*128+LSB, so MSB 1 and LSB 3 give
  // 131.
  std::string keyMap = "X";
  if (drums && voices_) keyMap = voices_->DrumKeyMap(BankMsb * 128 + BankLsb, Program);
  keys_.clear();
  counts_.clear();
  NoteList->clear();
  // Keys with no note-ons get no row, so row i holds keys_[i] and counts_[i]. For example, notes
  // only on keys 60 and 64 give rows [64] then [60].
  for (int k = 127; k >= 0; --k) {
    const int n = stats[static_cast<size_t>(k)].NoteOns;
    if (n <= 0) continue;
    keys_.push_back(k);
    counts_.push_back(n);
    QString name = drums ? (drumKeys_ ? QString::fromStdString(Cp1250ToUtf8(drumKeys_->InstrumentName(keyMap, k, "---")))
                                      : QStringLiteral("---"))
                         : QString::fromLatin1(NoteName(k));
    NoteList->addItem(QStringLiteral("[%1] ").arg(k) + name);
  }

  // Templates: the [DRUM] lines of the SysEx definition file for a drum
  // part (none when the file has no such lines), two fixed ones for notes.
  std::vector<std::pair<std::string, std::string>> lines;
  if (drums) {
    if (sysExDef_) lines = sysExDef_->ReadSectionValues("DRUM");
  } else {
    lines = {{"------------", ","}, {"MegaVoice FX", kMegaVoice}};
  }
  templates_.clear();
  // The blocker lasts to the end of Load, so neither the refill nor the setCurrentIndex below
  // calls SelectTemplate; the explicit call applies the first template.
  const QSignalBlocker block(SzablonyCmb);
  SzablonyCmb->clear();
  for (const auto& [name, list] : lines) {
    SzablonyCmb->addItem(QString::fromStdString(Cp1250ToUtf8(name)));
    templates_.push_back(InstrumentDefFile::ParseLayers(list));
  }
  // With no templates the combo is disabled, and the selection cleared below stays empty.
  SzablonyCmb->setEnabled(!templates_.empty());

  setWindowTitle(env_.Text(drums ? msg::DrumSplitterCaption : msg::NoteSplitterCaption));
  NutyGrp->setTitle(QString::asprintf(env_.Text(drums ? msg::DrumKitChannel : msg::NotesChannel).toUtf8().constData(),
                                      Source + 1));
  NoteList->clearSelection();
  if (!templates_.empty()) {
    SzablonyCmb->setCurrentIndex(0);
    SelectTemplate(0);
  }
}

void TNoteSplitterDlg::SelectTemplate(int index) {
  NoteList->clearSelection();
  // An index outside the templates, such as -1 from a cleared combo, leaves nothing selected.
  if (index < 0 || index >= static_cast<int>(templates_.size())) return;
  const std::vector<int>& chosen = templates_[static_cast<size_t>(index)];
  for (int i = 0; i < static_cast<int>(keys_.size()); ++i)
    if (std::find(chosen.begin(), chosen.end(), keys_[static_cast<size_t>(i)]) != chosen.end())
      NoteList->item(i)->setSelected(true);
}

std::vector<int> TNoteSplitterDlg::SelectedKeys() const {
  std::vector<int> keys;
  for (int i = 0; i < static_cast<int>(keys_.size()); ++i)
    if (NoteList->item(i)->isSelected()) keys.push_back(keys_[static_cast<size_t>(i)]);
  return keys;
}

bool TNoteSplitterDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NoteList->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* e = static_cast<QMouseEvent*>(event);
      // A press below the last row finds no item, so row is -1 and nothing sounds.
      const int row = NoteList->row(NoteList->itemAt(e->position().toPoint()));
      if (row >= 0 && row < static_cast<int>(keys_.size())) {
        sounding_ = keys_[static_cast<size_t>(row)];
        // A note-on on the source channel at velocity 100; the release sends the same key with
        // velocity 0 to end it.
        env_.Preview({static_cast<uint8_t>(0x90 + Source), static_cast<uint8_t>(sounding_), 100});
        IleLbl->setText(QString::number(counts_[static_cast<size_t>(row)]));
      }
    } else if (event->type() == QEvent::MouseButtonRelease && sounding_ >= 0) {
      env_.Preview({static_cast<uint8_t>(0x90 + Source), static_cast<uint8_t>(sounding_), 0});
      sounding_ = -1;
    }
  }
  // Every event is passed on, so the list still handles its own selection.
  return TEventEditDlgBase::eventFilter(watched, event);
}

void TNoteSplitterDlg::Apply() {
  // Playback is stopped and waited for before the song is changed.
  if (env_.IsPlaying && env_.IsPlaying()) {
    if (PlayerStopping) PlayerStopping();
    if (env_.StopAndWait) env_.StopAndWait();
  }
  const std::vector<int> keys = SelectedKeys();
  // With no free channel or no selected key, Apply does nothing.
  if (ChanelCmb->currentIndex() < 0 || keys.empty()) return;
  // The last word of the item text gives the channel, so an item ending in 5 gives target 4.
  const int target = ChanelCmb->currentText().section(QLatin1Char(' '), -1).toInt() - 1;
  // Copies of the members go into the command, which captures them by value.
  const int source = Source, mode = RhythmMode;
  // The manager's Undo gives back the song as it was before the split.
  env_.Session->RunCommand([=](TSongEngine& s) { return SplitToChannel(s, source, mode, keys, target); },
                           EditUndo::Snapshot);
}
