#include "definition/user_favourite.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

using R = UserFavourite;

constexpr RecordField<R> kFields[] = {
    {"id", &R::id},
    {"link_name", &R::linkName},
    {"description", &R::description},
    {"path_id", &R::pathId},
    {"icon", &R::icon},
};

// The same columns in the order the row map is written.
constexpr RecordField<R> kRowMapFields[] = {
    {"id", &R::id},
    {"link_name", &R::linkName},
    {"icon", &R::icon},
    {"path_id", &R::pathId},
    {"description", &R::description},
};

}  // namespace

const RecordLayout<R> UserFavourite::kLayout{kFields, TableDescription::tableName};
template struct TableRecord<R>;
template struct SavedTableRecord<R>;

RowValues UserFavourite::toRowValues() const
{
    return newRecordRowValues<R>(*this, kRowMapFields);
}

}  // namespace plexar
