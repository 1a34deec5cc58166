/*
 * Builds paths in the default content folder and reads tab-separated tables from there. It does
 * not follow a folder chosen with `Resources::Open`.
 */
#include "platform/device/content_folder.h"

#include <fstream>
#include <sstream>

#include "platform/base/log.h"
#include "platform/data/resources.h"

namespace Quindle {

std::string ContentFile(std::string_view relativePath) {
  return Resources::DefaultFolder() + "/" + std::string(relativePath);
}

std::vector<std::vector<std::string>> ReadContentTable(std::string_view relativePath) {
  std::ifstream file(ContentFile(relativePath));
  // Reading goes on with the failed stream, which yields no lines, so the caller gets no rows.
  if (!file) Log::Error("Cannot read {}", ContentFile(relativePath));

  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(file, line);) {
    std::istringstream cells(line);
    auto& row = rows.emplace_back();
    // Rows may differ in length: an empty line gives a row without cells, and a tab at the end of
    // a line adds no empty cell.
    for (std::string cell; std::getline(cells, cell, '\t');) row.push_back(cell);
  }
  return rows;
}

}  // namespace Quindle
