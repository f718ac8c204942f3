/*
 * Edits the characters and the type of a text meta event (0xFF01-0xFF07). Song bytes are decoded
 * in the song's text encoding into a line where CR shows as a bullet (ShownText) and encoded back
 * by SongBytes. A validator refuses any character the encoding cannot hold and hands the refused
 * line to Refused, which may ask OfferUtf8 to convert the song and then puts the line back. Apply
 * turns the text into a length-prefixed byte list and replaces the event through ChangeStructure,
 * its status taken from the checked type button.
 */
#include "TextEditDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>

#include "text/SongText.h"
#include "MidiSong.h"
#include "MessageIds.h"

namespace {
constexpr char16_t kBullet = 0x2022;  // stands for CR, a line end of the lyrics

// A character the song's text encoding lacks (code page 1250 has no room for
// most of Unicode) could not be stored, so it is never accepted into the line;
// `refused` hears of the line it would have made.
class TSongTextValidator : public QValidator {
 public:
  using TRefused = std::function<void(const QString& input, int cursor, const std::string& badChar)>;
  TSongTextValidator(const TSongContainer& song, TRefused refused, QObject* parent)
      : QValidator(parent), song_(song), refused_(std::move(refused)) {}
  // Every code point of the proposed line is checked; the first one the encoding lacks makes the
  // whole line Invalid, so QLineEdit keeps its previous text.
  State validate(QString& input, int& cursor) const override {
    for (char32_t cp : input.toUcs4())
      if (!SongTextHolds(song_.TextEncoding, cp)) {
        // The refused character is passed as a UTF-8 string together with the full line and cursor
        // it would have produced.
        if (refused_) refused_(input, cursor, QString::fromUcs4(&cp, 1).toStdString());
        return Invalid;
      }
    return Acceptable;
  }

 private:
  const TSongContainer& song_;
  TRefused refused_;
};
}  // namespace

QString TTextEditDlg::ShownText(const TEventTab& e, TTextEncoding encoding) {
  QString shown = QString::fromStdString(SongTextToUtf8(encoding, EventTextBytes(e)));
  // Each CR becomes the bullet, so a multi-line lyric fits in one line edit; SongBytes turns every
  // bullet back into CR.
  shown.replace(QChar('\r'), QChar(kBullet));
  return shown;
}

std::string TTextEditDlg::SongBytes(const QString& shown, TTextEncoding encoding) {
  QString text = shown;
  text.replace(QChar(kBullet), QChar('\r'));
  std::string out;
  Utf8ToSongText(encoding, text.toStdString(), out);
  return out;
}

TTextEditDlg::TTextEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TTextEditDlg");
  setWindowTitle(env_.Text(620));
  auto* top = new QVBoxLayout(this);
  auto* line = new QHBoxLayout;
  Edit = new QLineEdit(this);
  Edit->setObjectName("Edit");
  Edit->setMinimumWidth(360);
  // The validator is parented to the edit, so it lives exactly as long as the edit does.
  Edit->setValidator(new TSongTextValidator(
      env_.Session->Song(),
      [this](const QString& input, int cursor, const std::string& bad) { Refused(input, cursor, bad); }, Edit));
  NextBtn = new QPushButton(QString(QChar(kBullet)), this);
  NextBtn->setObjectName("NextBtn");
  NextBtn->setToolTip(env_.Text(msg::NextLine));
  NextBtn->setFixedWidth(32);
  line->addWidget(Edit, 1);
  line->addWidget(NextBtn);
  top->addLayout(line);
  EventyGrp = new QGroupBox(env_.Text(621), this);
  EventyGrp->setObjectName("EventyGrp");
  auto* grid = new QGridLayout(EventyGrp);
  EventyItems = new QButtonGroup(this);
  // The order matters: button id i stands for meta type 0xFF01 + i in both Load and Apply.
  const char* items[7] = {"Text", "Copyright", "Sequence Name", "Instrument", "Lyric", "Marker", "Cue Point"};
  for (int i = 0; i < 7; ++i) {
    auto* r = new QRadioButton(items[i], EventyGrp);
    r->setObjectName(QStringLiteral("EventyItem%1").arg(i));
    EventyItems->addButton(r, i);
    // Rows i % 4 and columns i / 4: items 0-3 fill the first column, 4-6 the second, e.g. Lyric
    // (4) lands at row 0, column 1.
    grid->addWidget(r, i % 4, i / 4);
  }
  top->addWidget(EventyGrp);
  top->addWidget(MakeButtons(env_.Text(412)));
  connect(NextBtn, &QPushButton::clicked, this, [this] {
    // The bullet is appended at the end of the line, not at the cursor.
    Edit->setText(Edit->text() + QChar(kBullet));
    Edit->setFocus();
  });
}

void TTextEditDlg::Refused(const QString& input, int cursor, const std::string& badChar) {
  // Only one offer is pending at a time, and after a refusal no other offer is made until Load
  // clears declined_.
  if (!OfferUtf8 || offering_ || declined_) return;
  offering_ = true;
  // Asked once the key or the paste has been dealt with, not inside it.
  QTimer::singleShot(0, this, [this, input, cursor, badChar] {
    const bool converted = OfferUtf8(badChar);
    offering_ = false;
    declined_ = !converted;
    if (!converted) return;
    // After a yes, the line that was refused is put back with its cursor where the validator saw
    // it.
    Edit->setText(input);
    Edit->setCursorPosition(cursor);
  });
}

void TTextEditDlg::Load() {
  // Reset for each event loaded, so a refusal in an earlier edit does not silence the offer here.
  offering_ = declined_ = false;
  const TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex)) return;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  // Events that are not text leave the controls as they were.
  if (!Edits(e[1])) return;
  Edit->setText(ShownText(e, s.TextEncoding));
  // The type becomes the button id: 0xFF05 checks button 4, Lyric.
  EventyItems->button(e[1] - 0xFF01)->setChecked(true);
  Edit->setFocus();
}

void TTextEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || !Edits(s.SongEvents[static_cast<size_t>(EventIndex)][1])) return;
  const std::string bytes = SongBytes(Edit->text(), s.TextEncoding);
  // With no button checked the event keeps its own type.
  const int item = EventyItems->checkedId() >= 0 ? EventyItems->checkedId()
                                                 : s.SongEvents[static_cast<size_t>(EventIndex)][1] - 0xFF01;
  // The first cell is the byte count, then one cell per byte as 0-255: "ab" gives {2, 97, 98}.
  std::vector<int32_t> data{static_cast<int32_t>(bytes.size())};
  for (char c : bytes) data.push_back(static_cast<uint8_t>(c));
  // The record changes its length: the player stops first.
  const int index = EventIndex;
  // Status 0xFF00 + id + 1 turns button 4 back into 0xFF05.
  ChangeStructure([&](TSongEngine& song) { return song.ReplaceEvent(index, 0xFF00 + item + 1, data); });
}
