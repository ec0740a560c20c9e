/*
 * Describes the favourite's columns twice, once for its layout and once for the row it writes,
 * because the two orders differ. The record bases are instantiated here for this type.
 */
#include "definition/user_favourite.h"

#include "definition/record_layout.h"

namespace plexar {
namespace user_favourite_layout {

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

constexpr RecordLayout<UserFavourite> kLayout{kFields, TableDescription::tableName};

}  // namespace user_favourite_layout

const RecordLayout<UserFavourite> UserFavourite::kLayout = user_favourite_layout::kLayout;
template struct TableRecord<UserFavourite>;
template struct SavedTableRecord<UserFavourite>;

RowValues UserFavourite::toRowValues() const
{
    // This takes the second list, not the layout's, so a new column needs an entry in both: icon
    // is fifth there but third here.
    return newRecordRowValues<UserFavourite>(*this, user_favourite_layout::kRowMapFields);
}

}  // namespace plexar
