/*
 * Turns the song's event vector into a five-column table. Rebuild fills RowEvents with the indices
 * of listed events in song order, skipping channel events whose channel is unchecked in ChannelOn.
 * data then asks the text helper for each cell on demand. RowOf and EventAt translate between rows
 * and event indices.
 */
#include "EventListModel.h"

#include "text/Cp1250.h"
#include "SongContainer.h"

TEventListModel::TEventListModel(TSongContainer& song, QObject* parent)
    : QAbstractTableModel(parent), song_(song), texts_(song) {
  // Every channel starts listed, matching the page's checkboxes, which all start checked.
  ChannelOn.fill(true);
  headers_ << "Offset" << "M:B:T" << "Channel" << "Events" << "Data";
}

void TEventListModel::SetHeaders(const QStringList& headers) {
  headers_ = headers;
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TEventListModel::EventAt(int row) const {
  if (row < 0 || row >= static_cast<int>(RowEvents.size())) return -1;
  return RowEvents[static_cast<size_t>(row)];
}

int TEventListModel::RowOf(int eventIndex) const {
  // Rows are in song order, so a binary search finds the row.
  auto it = std::lower_bound(RowEvents.begin(), RowEvents.end(), eventIndex);
  if (it == RowEvents.end() || *it != eventIndex) return -1;
  return static_cast<int>(it - RowEvents.begin());
}

void TEventListModel::Rebuild() {
  beginResetModel();
  // The text helper's cached state is dropped on each rebuild, so cells are recomputed from the
  // current song.
  texts_.Invalidate();
  RowEvents.clear();
  if (song_.IsValid) {
    RowEvents.reserve(song_.SongEvents.size());
    for (size_t i = 0; i < song_.SongEvents.size(); ++i) {
      const TEventTab& e = song_.SongEvents[i];
      // A row with fewer than two cells is treated as status 0. It is not a channel status, so the
      // row is always listed.
      const int32_t s = e.size() > 1 ? e[1] : 0;
      // Only channel messages are filtered. SysEx and meta events are listed whatever the
      // checkboxes say.
      if (cell::IsChannelStatus(s) && !ChannelOn[static_cast<size_t>(cell::ChannelOf(s))]) continue;
      RowEvents.push_back(static_cast<int>(i));
    }
  }
  endResetModel();
}

int TEventListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Without rows the grid still shows one empty row under the header.
  return RowEvents.empty() ? 1 : static_cast<int>(RowEvents.size());
}

int TEventListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

QVariant TEventListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const int ev = EventAt(index.row());
  // The placeholder row of an empty list maps to -1 and shows blank text.
  if (ev < 0 || !song_.ValidIndex(ev)) return QString();
  std::string text;
  switch (index.column()) {
    case 0: text = texts_.Offset(ev); break;
    case 1: text = texts_.Position(ev); break;
    case 2: text = texts_.Channel(ev); break;
    case 3: text = texts_.NameUtf8(ev); break;
    case 4: text = texts_.DataUtf8(ev); break;
    default: break;
  }
  return QString::fromStdString(text);
}

QVariant TEventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= headers_.size()) return {};
  return headers_[section];
}
