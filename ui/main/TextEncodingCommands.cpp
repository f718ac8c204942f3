// Tools > Text encoding: how the song's words are read, chosen from a list
// with a preview of the first lyric lines in each encoding (the bytes stay as
// they are); Tools > Convert the words to UTF-8 (one Edit > Undo step); the
// status bar's panel that names the encoding and whether it was detected,
// guessed or chosen.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "MainWindow.h"
#include "TextEncodingOffer.h"
#include "text/Lyrics.h"
#include "text/SongText.h"

namespace {
// The first lyric lines of the song (or its first texts) read in `encoding`.
QString Preview(const TSongEngine& song, TTextEncoding encoding) {
  // Up to six lyric lines, each trimmed, with blank ones skipped; the loop stops as soon as the
  // sixth line is added.
  QStringList lines;
  for (const std::string& l : lyrics::LyricTextLines(song)) {
    const QString t = QString::fromStdString(DecodeLenient(encoding, l)).trimmed();
    if (!t.isEmpty()) lines << t;
    if (lines.size() >= 6) break;
  }
  // Only when no lyric line gives visible text does the preview fall back to the song's text
  // events: one line each, untrimmed, with empty ones kept, again at most six.
  if (lines.isEmpty())
    for (const TEventTab& e : song.SongEvents) {
      if (!IsTextEvent(e)) continue;
      lines << QString::fromStdString(DecodeLenient(encoding, EventTextBytes(e)));
      if (lines.size() >= 6) break;
    }
  // A song with no lyrics and no text events gives an empty string, so the preview stays blank.
  return lines.join('\n');
}
}  // namespace

// The message for the encoding's source gets the name through arg(); the panel therefore tells
// detected, guessed and chosen apart.
QString TMainWindow::EncodingStatusText() const {
  const QString name = QString::fromLatin1(EncodingName(SongEngine.TextEncoding));
  switch (SongEngine.TextEncodingSource) {
    case TTextEncodingSource::Detected: return Msg(4512).arg(name);
    case TTextEncodingSource::Guessed: return Msg(4513).arg(name);
    case TTextEncodingSource::Chosen: return Msg(4514).arg(name);
  }
  // Reached only for a source value outside the three cases, which shows the bare name.
  return name;
}

void TMainWindow::ChooseTextEncoding() {
  QDialog dlg(this);
  dlg.setObjectName("TextEncodingDlg");
  dlg.setWindowTitle(Msg(4515));
  auto* top = new QVBoxLayout(&dlg);
  auto* note = new QLabel(Msg(4516), &dlg);
  note->setWordWrap(true);
  top->addWidget(note);
  auto* row = new QHBoxLayout;
  auto* list = new QListWidget(&dlg);
  list->setObjectName("EncodingList");
  list->setMaximumWidth(180);
  auto* preview = new QPlainTextEdit(&dlg);
  preview->setObjectName("PreviewMemo");
  preview->setReadOnly(true);
  preview->setMinimumSize(420, 200);
  row->addWidget(list);
  row->addWidget(preview, 1);
  top->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  top->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // The song's present encoding becomes the current item, so pressing Ok without a pick keeps it
  // and only marks it as chosen.
  for (TTextEncoding e : AllTextEncodings()) {
    auto* item = new QListWidgetItem(QString::fromLatin1(EncodingName(e)), list);
    item->setData(Qt::UserRole, static_cast<int>(e));
    if (e == SongEngine.TextEncoding) list->setCurrentItem(item);
  }
  connect(list, &QListWidget::currentItemChanged, &dlg, [this, preview](QListWidgetItem* item) {
    if (item) preview->setPlainText(Preview(SongEngine, static_cast<TTextEncoding>(item->data(Qt::UserRole).toInt())));
  });
  // Only if the song's encoding was in the list; otherwise the preview stays empty until an item
  // is picked.
  if (list->currentItem()) preview->setPlainText(Preview(SongEngine, SongEngine.TextEncoding));
  if (EncodingDialogHook) EncodingDialogHook(dlg);
  // Cancel, or no item current, leaves both the encoding and its source untouched.
  if (dlg.exec() != QDialog::Accepted || !list->currentItem()) return;
  SongEngine.TextEncoding = static_cast<TTextEncoding>(list->currentItem()->data(Qt::UserRole).toInt());
  SongEngine.TextEncodingSource = TTextEncodingSource::Chosen;
  // The bytes stay; every view reads them anew.
  Session.Changed();
}

// The song's present encoding is not offered. Greyed items can still be selected, and the result
// is whatever ConvertWordsTo returns.
bool TMainWindow::ConvertWordsToChosen() {
  if (!SongEngine.IsValid) return false;
  QDialog dlg(this);
  dlg.setObjectName("ConvertWordsDlg");
  dlg.setWindowTitle(Msg(4521));
  auto* top = new QVBoxLayout(&dlg);
  auto* note = new QLabel(Msg(4522), &dlg);
  note->setWordWrap(true);
  top->addWidget(note);
  auto* list = new QListWidget(&dlg);
  list->setObjectName("EncodingList");
  list->setMinimumSize(360, 300);
  top->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  top->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // The encodings that hold every word first; the others name what does not fit.
  QList<QListWidgetItem*> misfits;
  for (TTextEncoding e : AllTextEncodings()) {
    if (e == SongEngine.TextEncoding) continue;
    const QString name = QString::fromLatin1(EncodingName(e));
    const std::string bad = FirstCharNotHeld(SongEngine, e);
    auto* item = new QListWidgetItem(bad.empty() ? name : Msg(4524).arg(name, QString::fromStdString(bad)));
    item->setData(Qt::UserRole, static_cast<int>(e));
    if (bad.empty()) {
      list->addItem(item);
    } else {
      // Only the colour marks a misfit; the item stays selectable, and its text names the first
      // character that will not fit.
      item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
      misfits << item;
    }
  }
  for (QListWidgetItem* item : misfits) list->addItem(item);
  list->setCurrentRow(0);
  connect(list, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
  if (EncodingDialogHook) EncodingDialogHook(dlg);
  if (dlg.exec() != QDialog::Accepted || !list->currentItem()) return false;
  return ConvertWordsTo(*this, static_cast<TTextEncoding>(list->currentItem()->data(Qt::UserRole).toInt()));
}

// The panel is a permanent status-bar widget, so temporary messages do not cover it. The two
// lambdas check IsValid themselves; ConvertWordsToChosen does its own check.
void TMainWindow::ConnectTextEncoding() {
  EncodingPanel = new QLabel(statusBar());
  EncodingPanel->setObjectName("EncodingPanel");
  EncodingPanel->setFrameShape(QFrame::StyledPanel);
  statusBar()->addPermanentWidget(EncodingPanel);
  connect(TextEncodingMnu, &QAction::triggered, this, [this] {
    if (SongEngine.IsValid) ChooseTextEncoding();
  });
  connect(ConvertUtf8Mnu, &QAction::triggered, this, [this] {
    if (SongEngine.IsValid) ConvertWordsToUtf8(*this);
  });
  connect(ConvertToMnu, &QAction::triggered, this, &TMainWindow::ConvertWordsToChosen);
}
