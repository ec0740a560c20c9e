#pragma once
// CSV text of a table of texts: "," between cells, "\r\n" between rows and none after the
// last; a cell holding a comma, a double quote, a carriage return or a line feed is put in
// double quotes with its quotes doubled, every other cell is written as it is.
#include <string>
#include <vector>

namespace plexar {

using CsvRow = std::vector<std::string>;

std::string toCsv(const std::vector<CsvRow>& rows);

}  // namespace plexar
