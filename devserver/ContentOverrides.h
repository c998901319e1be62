#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zel::DevServer {

// A content variant's own rows: files laid out as the content pack (config/npc.csv, ...), each holding the
// shared table's header and only the rows that replace the shared rows of the same key or are added after
// them. The key is the first column, or the column that a first line "#key NAME" names (map.csv keys on its
// MapID column). A settings list without a header (global.csv) starts with a line "#settings"; its names are
// the keys. Whole tables are never copied, so the variant follows later changes of the shared content.

// Merges the override rows into the shared table's text. False, with a readable reason and `merged` left
// alone, when the rows do not fit the table: another header, a row of another width, a key given twice or
// missing, an unknown key column.
bool MergeTableRows(const std::string& shared, const std::string& rows, std::string* merged,
                    std::string* error);

// The packed folders of one resource version: folder -> (path, bytes).
using ContentFolders = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// Merges every override file (path relative to the content root, bytes) into `folders`. A file that names
// no shared table or does not fit it is left out with a line in `refusals`; the others are merged.
void MergeOverrides(ContentFolders& folders,
                    const std::vector<std::pair<std::string, std::string>>& overrides,
                    std::vector<std::string>* refusals);

}  // namespace Zel::DevServer
