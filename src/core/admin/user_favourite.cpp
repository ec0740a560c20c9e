/*
 * Maps a favourite to and from its table row through two lists of the same five columns: kFields
 * serves the column names and reading, kRowMapFields serves writing.
 */
#include "admin/user_favourite.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = UserFavourite;

// A new column belongs in both lists, with both array sizes raised; in this one alone it would be
// read but not written.
constexpr std::array<RecordField<R>, 5> kFields = {{
    {"id", &R::id},
    {"link_name", &R::linkName},
    {"description", &R::description},
    {"path_id", &R::pathId},
    {"icon", &R::icon},
}};

// The same columns in the order the row map is written.
constexpr std::array<RecordField<R>, 5> kRowMapFields = {{
    {"id", &R::id},
    {"link_name", &R::linkName},
    {"icon", &R::icon},
    {"path_id", &R::pathId},
    {"description", &R::description},
}};

}  // namespace

UserFavourite::UserFavourite()
{
    entityTableName = std::string(kTableName);
}

const std::vector<std::string>& UserFavourite::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

UserFavourite UserFavourite::fromMap(const Json& map)
{
    UserFavourite record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

Json UserFavourite::toMapFromEntity() const
{
    return writeRecordRow<R>(*this, kRowMapFields);
}

}  // namespace plexar
