#pragma once
// The rows of a result page as editable table lines: column 0 tells the outcome of the
// line's last save ("Saved" or "Not saved", the reply's words as its tooltip), the others
// are the first row's fields but the back-end's bookkeeping entries. Typed values are kept
// as the line's pending changes until a save succeeds; list and map values are shown, not
// edited.
#include <QAbstractTableModel>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/util/enums.h"
#include "core/util/json.h"

namespace plexar {

struct LineEdit {
    std::size_t line = 0;
    std::string field;
    Json value;
};

class ResultLinesModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kOutcomeColumn = 0;

    explicit ResultLinesModel(QObject* parent = nullptr);

    // New rows start without changes or outcomes; the bookkeeping entries of the service
    // of `type` have no column.
    void setRows(const Json& rows, std::optional<EntityType> type = std::nullopt);
    std::vector<LineEdit> pendingEdits() const;
    // The outcome of a line's save; a saved line forgets its pending changes.
    void setOutcome(std::size_t line, bool saved, const QString& text);
    const Json& row(std::size_t line) const { return _rows.at(line); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    const std::string& fieldOf(const QModelIndex& index) const;

    struct Outcome {
        bool saved = false;
        QString text;
    };
    Json _rows = Json::array();
    std::vector<std::string> _fields;
    std::vector<std::map<std::string, Json>> _pending;  // per line
    std::vector<Outcome> _outcomes;                     // per line; empty text: none yet
};

}  // namespace plexar
