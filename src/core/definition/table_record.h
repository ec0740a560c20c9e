#pragma once
// The base of a record described by one table of its columns: its column list, its
// reading from a row or JSON map, and the table metadata a new record carries all come
// from that description. The record declares it as `static const RecordLayout<R> kLayout`
// and its source defines it and compiles the base (definition/record_layout.h). A record
// with a column of its own kind reads it, or lists its columns, itself and hides the
// member it replaces.
#include <string>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"
#include "util/row_values.h"

namespace plexar {

template <class R>
struct RecordLayout;

template <class R>
struct TableRecord : GenericEntity {
    // Empty, with the table metadata the record's description names.
    TableRecord();

    static const std::vector<std::string>& columnNames();
    static R fromMap(const Json& map);

    // "ClassName{field: value, ..., <table metadata>}", for logs.
    std::string toString() const;

    bool operator==(const TableRecord&) const = default;
};

// A record whose repository saves it from its members: its row values are its described
// columns, with a missing id written as -1 (a new row to the save); its row map, the
// `toMapFromEntity` of the record, is made from them.
template <class R>
struct SavedTableRecord : TableRecord<R> {
    RowValues toRowValues() const;
    Json toMapFromEntity() const;

    bool operator==(const SavedTableRecord&) const = default;
};

}  // namespace plexar
