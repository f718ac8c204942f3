// The event list as an item model: one row per listed event, every cell
// computed when it is asked for, nothing stored per row but the event index.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <array>
#include <vector>

#include "text/EventListText.h"

class TSongContainer;

class TEventListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TEventListModel(TSongContainer& song, QObject* parent = nullptr);

  // Event index shown in a row (0-based, below the header), -1 for none.
  int EventAt(int row) const;
  // Row that shows an event, -1 when it is filtered out.
  int RowOf(int eventIndex) const;
  int ListedCount() const { return static_cast<int>(RowEvents.size()); }

  // Rebuilds the rows from the song and the channel filter.
  void Rebuild();
  std::array<bool, 16> ChannelOn{};  // Ch01..Ch16

  void SetHeaders(const QStringList& headers);
  TEventListText& Texts() { return texts_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // RowEvents[r]: the event index shown in row r.
  std::vector<int> RowEvents;

 private:
  TSongContainer& song_;
  mutable TEventListText texts_;
  QStringList headers_;
};
